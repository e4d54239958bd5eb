#pragma once

namespace engine {

/// The bits per pixel that an application asks of its drawing surface.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;

    bool operator==(const ContextAttributes&) const = default;
};

/// What a game shows of itself to the host that runs it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view is made.
    virtual ContextAttributes contextAttributes() const = 0;
    /// Called once, before the first frame.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

    /// The device's language as its place in a fixed list of 55; English for any other.
    virtual int getCurrentLanguageID() const;
    virtual void ShowFullScreenAd();
};

} // namespace engine
