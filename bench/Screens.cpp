// Every screen at its busiest, on the real window, as fast as it will go.
#include "Classes/shell/GameApplication.h"
#include "Classes/shell/Navigation.h"
#include "bench/Measures.h"
#include "desktop/Desktop.h"

#include <benchmark/benchmark.h>
#include <numeric>

namespace bench {
namespace {

using namespace pet;

constexpr float frame = 1.0F / 60;
// Ten seconds of game time at 60 steps a second. play divides by this number, so it has to match
// the iterations registered below.
constexpr int framesMeasured = 600;

/// What a finger does in the frame of that number.
using Hand = void (*)(int frameNo);

void touch(TouchPhase phase, Point at) {
    // Always finger 0, so a Moved or Ended continues the touch that the last Began opened.
    stage().touches(phase, std::array{Finger{0, at}});
}

void resting(int /*frameNo*/) {}

void tapping(Point at) {
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
}

void openingLanguages(int frameNo) {
    // Taps in the first measured frame only; the remaining frames measure what the tap has opened.
    if (frameNo == 0)
        tapping({153, 170});
}

/// Four short swipes a second, all over the play area and clear of the buttons around it.
void playing(int frameNo) {
    // Each swipe lasts 15 frames: Began at move 0, Moved from 1 to 13, Ended at 14. Frame 31 is
    // swipe 2, move 1, at x 200 + 274 + 4 = 478 and y 150 + 178 = 328. The 600 frames make 40
    // whole swipes, so no finger is left down at the end.
    const int swipe = frameNo / 15;
    const int move = frameNo % 15;
    const Point at{static_cast<float>(200 + swipe * 137 % 560 + move * 4),
                   static_cast<float>(150 + swipe * 89 % 420)};
    touch(move == 0 ? TouchPhase::Began : move < 14 ? TouchPhase::Moved : TouchPhase::Ended, at);
}

/// Over the upper half only, so that the panda never gets clean.
void scrubbing(int frameNo) {
    // The two sines repeat after about 31 and 232 frames, so the finger sweeps from side to side
    // while it drifts slowly up and down, within x 390 to 650 and y 240 to 420.
    const auto time = static_cast<float>(frameNo);
    if (frameNo == 0)
        touch(TouchPhase::Began, {927, 265});
    else
        touch(TouchPhase::Moved, {520 + 130 * std::sin(time / 5), 330 + 90 * std::sin(time / 37)});
}

struct Case {
    const char* name;
    Screen screen;
    /// Seconds skipped before the measuring starts.
    int lead;
    Hand hand;
    // Goes into globals.levelNo before the screen is built.
    int trick = 1;
};

// switching visits the screens in this order too, and its laps are as long as this list.
constexpr std::array cases{
    Case{"title", Screen::Title, 0, resting},
    Case{"languages", Screen::Title, 4, openingLanguages},
    Case{"care room", Screen::CareRoom, 1, playing},
    Case{"scrubbing", Screen::CareRoom, 1, scrubbing},
    Case{"trick menu", Screen::TrickMenu, 0, resting},
    Case{"puppet tricks", Screen::PuppetTricks, 1, playing, 2},
    Case{"rig tricks", Screen::RigTricks, 1, playing, 8},
    Case{"hub", Screen::Hub, 0, resting},
    Case{"fruit puzzle", Screen::FruitPuzzle, 50, playing},
    Case{"musical", Screen::Musical, 1, playing},
    Case{"dust bin", Screen::DustBin, 50, playing},
    Case{"card pairs", Screen::CardPairs, 50, playing},
    Case{"counting", Screen::Counting, 50, playing},
    Case{"bees", Screen::Bees, 50, playing},
    Case{"odd card", Screen::OddCard, 50, playing},
    Case{"fruit baskets", Screen::FruitBaskets, 50, playing},
};

void launchOnce() {
    // Static, so that all benchmarks share one window and one running game. Later calls return at
    // the check below.
    static desktop::Desktop computer(desktop::Folders::usual());
    if (computer.engine.application)
        return;
    initPetPanda(nullptr);
    computer.launch();
    stage().step(0);
    stage().draw();
}

void skip(int seconds) {
    // Goes in steps of a normal frame, not one long one, and draws nothing: a lead of 50 is 3000
    // steps. None of it enters the figures.
    for (int i = 0; i < seconds * 60; ++i)
        stage().step(frame);
}

void play(benchmark::State& state, const Case& measured) {
    launchOnce();
    // From an empty stage, so that no picture is still at hand, up to the first one drawn.
    stage().replaceScene(std::make_shared<Scene>());
    stage().step(0);
    globals.levelNo = measured.trick;
    const double building = millisecondsFor([&] {
        stage().replaceScene(sceneOf(measured.screen));
        stage().step(0);
        stage().draw();
    });
    skip(measured.lead);

    std::vector<double> work;
    std::vector<double> frames;
    for ([[maybe_unused]] auto round : state) {
        // Keeps the window answering the system, outside the timed part.
        SDL_PumpEvents();
        work.push_back(millisecondsFor([&] {
            // The frames finished so far give the number of this one, so the hand starts from 0
            // after the lead.
            measured.hand(static_cast<int>(frames.size()));
            stage().step(frame);
        }));
        // The step's time plus the drawing's, so that the game is stepped only once for both
        // figures.
        frames.push_back(work.back() + millisecondsFor([] { stage().draw(); }));
    }
    state.counters = {{"build ms", building},
                      {"work ms", std::accumulate(work.begin(), work.end(), 0.0) / framesMeasured},
                      {"work p99", percentile(work, 99)},
                      {"frame p99", percentile(frames, 99)},
                      {"frame max", percentile(frames, 100)},
                      {"MB", residentMegabytes()}};
}

/// Goes round all the screens through the fade, and compares a late round with an early one.
void switching(benchmark::State& state) {
    launchOnce();
    std::vector<double> megabytes;
    std::vector<double> frames;
    for ([[maybe_unused]] auto round : state) {
        // One memory sample is added per switch, so their count tells which screen comes next and
        // wraps round at the end of the list.
        const Case& next = cases[megabytes.size() % cases.size()];
        globals.levelNo = next.trick;
        goTo(next.screen, 0.5);
        // Steps and draws until the fade is over, so the frame times cover the switches alone.
        while (stage().isSwitching()) {
            frames.push_back(millisecondsFor([] {
                stage().step(frame);
                stage().draw();
            }));
        }
        megabytes.push_back(residentMegabytes());
    }
    // Takes the peak of a whole lap, because screens differ in size and single samples could not
    // be compared.
    const auto mostInRound = [](auto first) {
        return *std::max_element(first, first + cases.size());
    };
    // With 16 cases and 15 laps there are 240 samples. Early is the second lap, samples 16 to 31,
    // because the first still includes what is loaded once; late is the last, 224 to 239. The
    // registered count must stay at two laps or more, or these ranges would leave the vector.
    state.counters = {{"frame p99", percentile(frames, 99)},
                      {"early MB", mostInRound(megabytes.begin() + cases.size())},
                      {"late MB", mostInRound(megabytes.end() - cases.size())},
                      {"most MB", percentile(megabytes, 100)}};
}

// Its value does not matter: initialising it registers the benchmarks before main runs. The
// iterations are fixed because the counters above rely on their number.
[[maybe_unused]] const bool isRegistered = [] {
    for (const Case& one : cases)
        benchmark::RegisterBenchmark(one.name, play, one)
            ->Iterations(framesMeasured)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("switching", switching)
        ->Iterations(15 * cases.size())
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace bench
