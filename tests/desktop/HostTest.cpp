/*
 * Feeds window, mouse and key events into SDL's queue and checks what the running application
 * makes of them, and then tries the calls that go out to the host. Events wait in the queue until
 * the loop runs a frame, so a test pushes first and steps the loop afterwards. Touches, timers and
 * changes between background and foreground all land in history, which therefore shows their
 * order.
 */
#include "tests/desktop/DesktopTest.h"

#include <cstdlib>
#include <fstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Hosting : public DesktopTest {
protected:
    Hosting() { launch(); }

    static void push(Uint32 type, const std::function<void(SDL_Event&)>& fill) {
        SDL_Event event{};
        event.type = type;
        fill(event);
        SDL_PushEvent(&event);
    }

    static void pushWindow(SDL_WindowEventID what) {
        push(SDL_WINDOWEVENT, [&](SDL_Event& event) { event.window.event = what; });
    }

    static void pressMouse(int x, int y) {
        push(SDL_MOUSEBUTTONDOWN, [&](SDL_Event& event) {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        });
    }

    void recordTouches() {
        scene->listen(engine::TouchListener{
            .began =
                [this](const engine::Touch& touch) {
                    history.push_back(engine::format("%.0f,%.0f", touch.at.x, touch.at.y));
                    return true;
                },
            .cancelled = [this](const engine::Touch&) { history.emplace_back("cancelled"); }});
    }
};

TEST_F(Hosting, MinimisingCancelsFingersAndStopsFramesUntilRestored) {
    recordTouches();
    scene->after(0.05, [this] { history.emplace_back("timer"); });
    pressMouse(10, 68);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // The second event must not send the application to the background again, nor may the two that
    // follow the pause bring it back twice.
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // These frames add up to 0.3 seconds, well past the timer's 0.05, yet the timer may fire only
    // after the return to the foreground.
    for (int frame = 0; frame < 3; ++frame)
        loop->frame(0.1);
    pushWindow(SDL_WINDOWEVENT_SHOWN);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    for (int frame = 0; frame < 3; ++frame)
        loop->frame(0.1);
    EXPECT_THAT(history, ElementsAre("10,700", "cancelled", "background", "foreground", "timer"));
}

TEST_F(Hosting, ResizedWindowStillSpansTheDesignSpace) {
    recordTouches();
    SDL_SetWindowSize(desktop->window.handle(), 2048, 384);
    // The window is twice as wide and half as high as the design space: 1024 becomes 512, and 96
    // from the top becomes (384 - 96) * 2 = 576.
    pressMouse(1024, 96);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    loop->frame(0);
    EXPECT_THAT(history, ElementsAre("512,576", "cancelled"));
    EXPECT_EQ(engine::graphics().pixelsPerPoint(), 2);
}

TEST_F(Hosting, EscapeIsTheBackKeyAndClosingEndsTheLoop) {
    std::vector<engine::KeyCode> keys;
    scene->listen(engine::KeyListener{[&](engine::KeyCode key) { keys.push_back(key); }});
    // The letter must be ignored, and Escape must count once though it goes both down and up.
    for (const SDL_Keycode key : {SDLK_a, SDLK_ESCAPE})
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            push(type, [&](SDL_Event& event) { event.key.keysym.sym = key; });
    // Queued before run(), which would otherwise have nothing to end it.
    push(SDL_QUIT, [](SDL_Event&) {});
    loop->run();
    EXPECT_THAT(keys, ElementsAre(engine::backKey));
}

TEST_F(Hosting, CallsAreLoggedAndSwitchMultiTouch) {
    engine::host().call({"HostGLView", "multitouchoff"});
    EXPECT_FALSE(desktop->pointers.multiTouch);
    engine::host().call({"HostGLView", "multitouchon"});
    EXPECT_TRUE(desktop->pointers.multiTouch);
    EXPECT_THAT(notes,
                ElementsAre("host HostGLView.multitouchoff", "host HostGLView.multitouchon"));
}

TEST_F(Hosting, SharingHandsTheViewerThePathUntouchedByAShell) {
    // A shell would split this name at the spaces, expand the variable and end the command at the
    // semicolon.
    const std::string name = "my $HOME; 'panda'.png";
    std::ofstream(folder / name) << "";
    // The script logs the number of its arguments and the first of them, in a file beside itself.
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\necho \"$#:$1\" >\"$0.log\"\n";
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);

    // The thread that loads the fonts must not be reading the environment meanwhile.
    engine::graphics().measureText("", {});
    desktop->audio.wait();
    // Copied into a string, because setenv may invalidate what getenv returned.
    const std::string path = std::getenv("PATH");
    // With only the scratch folder on the path, the script is the one xdg-open to be found. It
    // needs no path itself, as it names /bin/sh in full and echo is built in.
    setenv("PATH", folder.c_str(), 1);
    engine::host().call({"HostBridge", "SaveImageAndroidJNI", {name}});
    setenv("PATH", path.c_str(), 1);

    std::string received;
    // The viewer runs in a process of its own, so its log is polled for up to ten seconds.
    for (int tries = 0; received.empty() && tries < 1000; ++tries) {
        SDL_Delay(10);
        std::getline(std::ifstream(folder / "xdg-open.log"), received);
    }
    EXPECT_EQ(received, "1:" + (folder / name).string());
}

} // namespace
} // namespace desktop
