// From starting the real program to its first picture on the display.
#include "bench/Measures.h"

#include <array>
#include <benchmark/benchmark.h>
#include <csignal>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

// Polls the one pixel at (512, 384) of the root window until its being lit matches isLit. The
// limit counts sleeps of 1 ms, not real time, so 10,000 polls come before the throw and the time
// spent grabbing pixels is added on top.
void waitForDisplay(Display* display, bool isLit) {
    for (auto waited = 0ms; waited < 10s; waited += 1ms) {
        XImage* middle =
            XGetImage(display, DefaultRootWindow(display), 512, 384, 1, 1, AllPlanes, ZPixmap);
        // The mask keeps the 24 colour bits, as the byte above them may be set even in a black
        // pixel.
        const bool showsPicture = (XGetPixel(middle, 0, 0) & 0xffffff) != 0;
        XDestroyImage(middle);
        if (showsPicture == isLit)
            return;
        std::this_thread::sleep_for(1ms);
    }
    throw std::runtime_error("the display did not change");
}

struct Starts {
    std::string program;
    std::vector<double> times{};
    double megabytes = 0;

    void measure(Display* display, std::chrono::seconds stay) {
        // A picture still on the display would end the timed wait below at once, so the clock
        // starts from black.
        waitForDisplay(display, false);
        pid_t process = 0;
        const std::array<char*, 2> arguments{program.data(), nullptr};
        times.push_back(millisecondsFor([&] {
            // Passing on this process's environment lets the program find the same display that is
            // being polled.
            if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments.data(),
                            environ) != 0)
                throw std::runtime_error("cannot start " + program);
            waitForDisplay(display, true);
        }));
        std::this_thread::sleep_for(stay);
        // Read while the process still runs, since its memory is gone after the signal.
        megabytes = std::max(megabytes, residentMegabytes(process));
        kill(process, SIGTERM);
        // Waits for the program to end and collects its exit status, or each round would leave a
        // zombie process behind.
        waitpid(process, nullptr, 0);
    }
};

void start(benchmark::State& state) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    Starts bare{"./bare-window"};
    Starts game{"./pet-panda"};
    // The first stay lets the title's whole entry play, for its memory.
    auto stay = 6s;
    for ([[maybe_unused]] auto round : state) {
        bare.measure(display.get(), 0s);
        // The exchange yields 6 s in the first round and 0 s in the 14 later ones. As measure()
        // keeps the largest memory reading, the long first stay still counts at the end.
        game.measure(display.get(), std::exchange(stay, 0s));
    }
    state.counters = {{"bare ms", percentile(bare.times, 50)},
                      {"title ms", percentile(game.times, 50)},
                      {"ratio", percentile(game.times, 50) / percentile(bare.times, 50)},
                      {"bare MB", bare.megabytes},
                      {"title MB", game.megabytes}};
}

} // namespace

// Linked first, so that it runs before the other measurements open their window.
BENCHMARK(start)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace bench
