/*
 * Reads the command line, then builds the desktop, sets up the game and runs its frame loop until
 * that returns. Problems are logged and turned into an exit status.
 */
#include "Classes/shell/GameApplication.h"
#include "desktop/FrameLoop.h"
#include "desktop/Version.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int wrongUsage = 2;

constexpr auto help = R"(Usage: pet-panda [--verbose]
Look after a pet panda: feed it, wash it, teach it tricks and play games.

  --verbose  log every screen, sound and host call to standard error
  --version  print the version
  --help     print this text

The left mouse button is one finger, the right button two. Escape goes back.
Progress is kept in $XDG_DATA_HOME/pet-panda (usually ~/.local/share/pet-panda).
)";

// The line is a view that need not end in a null character, so its length is passed along.
void logEverything(engine::Severity, std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void play() {
    // Declared first and so destroyed last, after the frame loop that uses it.
    desktop::Desktop computer(desktop::Folders::usual());
    initPetPanda(nullptr);
    computer.launch();
    desktop::FrameLoop(computer).run();
}

} // namespace

int main(int count, char** arguments) {
    // Options take effect from left to right, and the first that ends the program wins: an unknown
    // option before --help is an error, one after it is never looked at.
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help") {
            std::fputs(help, stdout);
            return EXIT_SUCCESS;
        }
        if (option == "--version") {
            std::printf("pet-panda %s\n", desktop::version);
            return EXIT_SUCCESS;
        }
        if (option != "--verbose") {
            engine::logProblem("pet-panda: unknown option '%s' (try --help)", arguments[i]);
            return wrongUsage;
        }
        engine::setLogSink(logEverything);
    }

    // Catching here also ensures that the stack is unwound, so the desktop's destructor runs
    // before the program exits.
    try {
        play();
    } catch (const std::exception& error) {
        engine::logProblem("pet-panda: %s", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
