#pragma once

#include "desktop/Handle.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

#include <SDL.h>

#include <filesystem>

namespace desktop {

/// The game's window and its renderer, both of which exist once it has been opened.
class Window {
public:
    static constexpr auto title = "Pet Panda";

    /// Throws when there is no display.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Throws when no window can be had.
    void open(const engine::ContextAttributes& attributes);
    void setIcon(const std::filesystem::path& file);

    SDL_Window* handle() const { return window.get(); }
    SDL_Renderer* renderer() const { return painter.get(); }
    /// In the units of mouse events, of which a dense display has fewer than it has pixels.
    engine::Size size() const;
    engine::Size pixels() const;

private:
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> painter;
};

} // namespace desktop
