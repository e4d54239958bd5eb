/*
 * Owns SDL's video subsystem, the window and its renderer. The constructor starts SDL, and open
 * must follow before the window is measured, given an icon or drawn into. Both throw when they
 * fail, since nothing can be shown without them, while an unreadable icon is simply left out.
 */
#include "desktop/graphics/Window.h"

#include "desktop/graphics/Image.h"

#include <stdexcept>
#include <string>

namespace desktop {
namespace {

constexpr int firstWidth = 1024;
constexpr int firstHeight = 768;

/// Left to itself, SDL would settle for a driver that shows nothing.
std::string visibleDrivers() {
    // SDL tries the list in order. With only DISPLAY set it is "x11,kmsdrm"; with neither
    // variable, only the driver that needs no desktop is left.
    std::string drivers;
    if (SDL_getenv("DISPLAY"))
        drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY"))
        drivers += "wayland,";
    return drivers + "kmsdrm";
}

engine::Size sizeFrom(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

Window::Window() {
    // The hints come before the video subsystem starts, which is when SDL chooses its driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Joins consecutive quads of one texture into one call to the driver.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("there is no display to open the window on");
}

Window::~Window() {
    // The renderer depends on the window, and both on SDL. Left to the members' own destructors,
    // they would go only after SDL_Quit.
    painter.reset();
    window.reset();
    SDL_Quit();
}

void Window::open(const engine::ContextAttributes& attributes) {
    // SDL reads these when it creates a window for OpenGL, so they must be set before that.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    // Whatever was asked: a compositor would let the desktop shine through an alpha channel.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);

    const auto create = [](Uint32 flags) {
        return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstWidth,
                                firstHeight,
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // Without OpenGL a plain window may still open, for whichever renderer SDL finds. If neither
    // opens, the painter stays null and the one check below covers every failure.
    window.reset(create(SDL_WINDOW_OPENGL));
    if (!window)
        window.reset(create(0));
    if (window)
        painter.reset(SDL_CreateRenderer(handle(), -1, 0));
    if (!painter)
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());

    // Asked of GL, since the renderer would imitate a missing vsync and fight our own pacing.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(handle(), firstWidth / 4, firstHeight / 4);
    SDL_StopTextInput();
}

void Window::setIcon(const std::filesystem::path& file) {
    auto icon = Image::readPng(file);
    if (!icon)
        return;
    // The surface borrows the icon's pixels without copying them. Declared after the icon, it is
    // freed first.
    const Handle<SDL_Surface, SDL_FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                           icon->bytesPerRow(), SDL_PIXELFORMAT_RGBA32)};
    SDL_SetWindowIcon(handle(), surface.get());
}

engine::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    return sizeFrom(width, height);
}

// Can exceed size() on a dense display, and the ratio of the two is the pixels per point.
engine::Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(handle(), &width, &height);
    return sizeFrom(width, height);
}

} // namespace desktop
