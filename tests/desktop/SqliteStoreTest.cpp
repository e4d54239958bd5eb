/*
 * Checks that saved values outlast a crash, a damaged file and a folder that cannot be written.
 * Stores are opened on a file in the scratch folder, and plain SQL prepares contents that the
 * store would not write itself. Each test reads values back through a store and most look at the
 * log as well.
 */
#include "tests/desktop/DesktopTest.h"

#include <csignal>
#include <fstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StoreFile : public ScratchTest {
protected:
    void execute(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    fs::path file = folder / "values.db";
};

TEST_F(StoreFile, FlushedValuesSurviveAKill) {
    file = folder / "not/yet/there/values.db";
    // Runs in the child process of EXPECT_EXIT. SIGKILL lets no destructor run, so only what
    // flush() wrote can be found afterwards.
    const auto saveAndDie = [&] {
        SqliteStore store(file);
        store.setInteger("Coins", 1);
        store.setBoolean("Done", true);
        store.flush();
        store.setInteger("Coins", -250);
        store.setReal("Ratio", 1);
        store.flush();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");

    const SqliteStore store(file);
    EXPECT_EQ(store.integer("Coins"), -250);
    EXPECT_TRUE(store.boolean("Done"));
    EXPECT_EQ(store.real("Ratio"), 1);
    EXPECT_THAT(problems, ElementsAre());
}

TEST_F(StoreFile, ValuesOfTheWrongTypeReadAsAbsent) {
    // The blob holds the character 1, which must not be read as a number. SQLite allows NULL in a
    // text primary key, so the last row has no key at all.
    execute(
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES"
        "('good', 5), ('text', '12'), ('real', 2.5), ('blob', x'31'), ('null', NULL), (NULL, 1)");
    const SqliteStore store(file);
    EXPECT_EQ(store.integer("good"), 5);
    for (const char* key : {"text", "real", "blob", "null", "missing"})
        EXPECT_EQ(store.integer(key), 0) << key;
}

TEST_F(StoreFile, EachDamagedFileIsKeptAsideAndAFreshOneStarted) {
    // Each damage strikes the good file left by the round before: first it is no database, then
    // its length fits no whole number of pages, and last it is sound but has the wrong columns.
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"values.db.damaged", [&] { std::ofstream(file) << std::string(5000, 'x'); }},
        {"values.db.damaged-2", [&] { fs::resize_file(file, 5000); }},
        {"values.db.damaged-3", [&] { execute("DROP TABLE kv; CREATE TABLE kv(other)"); }},
    };
    for (const auto& [aside, damage] : damages) {
        damage();
        const auto size = fs::file_size(file);
        problems.clear();
        {
            // The inner scope ends the store without a flush, so its destructor has to save the 7
            // that the next store reads.
            SqliteStore store(file);
            EXPECT_EQ(store.integer("Coins"), 0) << aside;
            store.setInteger("Coins", 7);
        }
        EXPECT_EQ(SqliteStore(file).integer("Coins"), 7) << aside;
        EXPECT_EQ(fs::file_size(folder / aside), size);
        EXPECT_THAT(problems, ElementsAre(HasSubstr(aside)));
    }
}

TEST_F(StoreFile, UnwritableFolderWarnsOnceAndPlaysOnFromMemory) {
    // A file in the folder's place stops even the superuser.
    std::ofstream(folder / "blocked") << "";
    SqliteStore store(folder / "blocked/values.db");
    // The second failed flush must add no warning, and the values must still be readable.
    for (const int coins : {1, 2}) {
        store.setInteger("Coins", coins);
        store.flush();
        EXPECT_EQ(store.integer("Coins"), coins);
    }
    EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be saved")));
}

} // namespace
} // namespace desktop
