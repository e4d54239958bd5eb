/*
 * Checks that files named by the game can be found, without playing until it asks for them. One
 * test reads whole names out of the source text; the other builds the names that consist of a stem
 * and a number.
 */
#include "Classes/shell/HostBridge.h"
#include "tests/support/GameTest.h"

#include <fstream>
#include <iomanip>

namespace pet {
namespace {

namespace fs = std::filesystem;

using Resources = GameTest;

// Play reaches some files only by rare chance, and others never.
TEST_F(Resources, HoldEveryFileThatTheCodeNamesInFull) {
    const fs::path code = fs::path(PET_PANDA_RESOURCES).parent_path() / "Classes";
    int named = 0;
    for (const auto& entry : fs::recursive_directory_iterator(code)) {
        // A directory gets an empty path, which fails to open, so its loop never runs.
        std::ifstream source(entry.is_regular_file() ? entry.path() : fs::path());
        for (std::string skipped, text; std::getline(source, skipped, '"');) {
            // getline has swallowed the opening quote, and std::quoted needs it back to read the
            // whole literal.
            source.unget() >> std::quoted(text);
            const fs::path kind = fs::path(text).extension();
            // Format patterns and tails joined to a stem are not whole file names.
            const bool isPart = text.find('%') != std::string::npos || text.starts_with('_') ||
                                skipped.ends_with("+ ");
            if ((kind == ".png" || kind == ".mp3" || kind == ".plist") && !isPart &&
                text != screenshotFile) {
                EXPECT_TRUE(assets().find(text)) << entry.path();
                ++named;
            }
        }
    }
    // Keeps a scan that matched next to nothing from passing.
    EXPECT_GT(named, 200);
}

TEST_F(Resources, HoldEveryNumberedSound) {
    // Numbers start at 1: "animal " with 4 means "animal 1.mp3" to "animal 4.mp3".
    const std::vector<std::pair<const char*, int>> families{
        {"ANIMAL_VICE_", 2},   {"Number_Right_", 2},   {"Number_Wrong_", 2},   {"animal ", 4},
        {"correctSound", 7},   {"diffrent_right_", 2}, {"diffrent_wrong_", 2}, {"fruits_wrong_", 2},
        {"incorrectSound", 9}, {"music ", 6}};
    for (const auto& [stem, members] : families) {
        for (int number = 1; number <= members; ++number)
            EXPECT_TRUE(assets().find(format("%s%d.mp3", stem, number)));
    }
}

} // namespace
} // namespace pet
