/*
 * Keeps key-value pairs in a map and copies the changed ones to an SQLite table. Opening the file
 * fills the map; after that, reads and writes touch memory alone, and a write notes its key as
 * unsaved until a flush stores the whole batch in one transaction. The prepared upsert doubles as
 * the sign that the file is usable: without it a flush does nothing and the store lives on in
 * memory.
 */
#include "desktop/host/SqliteStore.h"

#include "engine/core/Log.h"

#include <utility>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Value = engine::Store::Value;

// Long enough for a second copy of the game to finish a write.
constexpr int patienceMilliseconds = 100;

/// A plain error from our fixed statements means that the table is not ours.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

// The text must be fetched before its length, since the fetch may convert the column and the byte
// count then refers to the result. A NULL column gives an empty string.
std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// Columns count from 0, while the places in bindValue count from 1. NULL and blobs come back as a
// default Value.
Value valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(row, column);
    case SQLITE_TEXT:
        return textAt(row, column);
    default:
        return {};
    }
}

// SQLITE_TRANSIENT makes SQLite copy the text at once. That matters in save, where the key is
// turned into a temporary Value that is gone before the statement runs.
void bindValue(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        sqlite3_bind_int64(statement, place, *integer);
    else if (const auto* real = std::get_if<double>(&value))
        sqlite3_bind_double(statement, place, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    else
        sqlite3_bind_null(statement, place);
}

} // namespace

SqliteStore::SqliteStore(fs::path databaseFile) : file(std::move(databaseFile)) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    int result = open();
    // The second attempt is made only if the damaged file could be moved away. Other failures,
    // such as a locked file, leave it where it is.
    if (meansDamage(result) && setAside())
        result = open();
    if (result != SQLITE_OK)
        warn(result);
}

Value SqliteStore::read(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? Value{} : found->second;
}

void SqliteStore::write(const std::string& key, Value value) {
    // Writing an equal value marks nothing, so a flush without real changes does not touch the
    // disk.
    if (Value& held = values[key]; held != value) {
        held = std::move(value);
        unsaved.insert(key);
    }
}

void SqliteStore::flush() {
    if (!upsert || unsaved.empty())
        return;
    // Takes the write lock at the start, so a competing writer is met here and not halfway through
    // the batch.
    int result = execute("BEGIN IMMEDIATE");
    for (auto key = unsaved.begin(); key != unsaved.end() && result == SQLITE_OK; ++key)
        result = save(*key);
    if (result == SQLITE_OK)
        result = execute("COMMIT");
    // Keys are forgotten only after the commit, so a failed batch stays complete for the next
    // attempt.
    if (result == SQLITE_OK) {
        unsaved.clear();
    } else {
        // The next flush tries again, as a full disk may have room by then.
        execute("ROLLBACK");
        warn(result);
    }
}

int SqliteStore::open() {
    sqlite3* opened = nullptr;
    int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, and it has to be closed too,
    // so it is stored before the result is checked.
    database.reset(opened);
    if (result != SQLITE_OK)
        return result;
    sqlite3_busy_timeout(opened, patienceMilliseconds);
    result = execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
                     "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
    if (result == SQLITE_OK)
        result = checkIntegrity();
    if (result == SQLITE_OK)
        result = load();
    // Prepared last, so upsert is set only when every earlier step has succeeded.
    if (result == SQLITE_OK)
        result = prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", upsert);
    return result;
}

int SqliteStore::execute(const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr);
}

int SqliteStore::prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

// The check stops at the first problem. A sound database answers with the single row "ok"; other
// text is reported as corruption, which leads the constructor to set the file aside.
int SqliteStore::checkIntegrity() {
    Statement check;
    if (const int result = prepare("PRAGMA integrity_check(1)", check); result != SQLITE_OK)
        return result;
    if (const int result = sqlite3_step(check.get()); result != SQLITE_ROW)
        return result;
    return textAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SqliteStore::load() {
    Statement rows;
    int result = prepare("SELECT key, value FROM kv", rows);
    if (result != SQLITE_OK)
        return result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        values[textAt(rows.get(), 0)] = valueAt(rows.get(), 1);
    // SQLITE_DONE is the normal end of the rows. Anything else means that reading broke off.
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteStore::save(const std::string& key) {
    bindValue(upsert.get(), 1, key);
    bindValue(upsert.get(), 2, values[key]);
    sqlite3_step(upsert.get());
    // Resetting returns the error of the step before it, if there was one, and readies the
    // statement for the next key.
    return sqlite3_reset(upsert.get());
}

bool SqliteStore::setAside() {
    // The connection is closed before its file is renamed, and values that a partial load left
    // behind are dropped.
    database.reset();
    values.clear();
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    // Earlier copies are never overwritten: after .damaged come .damaged-2, .damaged-3 and so on.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    fs::rename(file, aside, error);
    if (error)
        return false;
    // A journal left behind would be replayed into the fresh file.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        fs::rename(file.string() + suffix, aside + suffix, error);
    engine::logProblem("The saved game is damaged; starting afresh and keeping it as %s",
                       aside.c_str());
    return true;
}

// Speaks up once per store, however many flushes fail.
void SqliteStore::warn(int result) {
    if (!std::exchange(warned, true))
        engine::logProblem("Progress cannot be saved in %s (%s)", file.c_str(),
                           sqlite3_errstr(result));
}

} // namespace desktop
