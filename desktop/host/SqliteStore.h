#pragma once

#include "desktop/Handle.h"
#include "engine/platform/Store.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <set>

namespace desktop {

/// Holds all values in memory and mirrors them in a file, for as long as that can be written.
class SqliteStore : public engine::Store {
public:
    /// A damaged file is kept under another name and a fresh one started.
    explicit SqliteStore(std::filesystem::path databaseFile);
    ~SqliteStore() override { SqliteStore::flush(); }

    Value read(const std::string& key) const override;
    void write(const std::string& key, Value value) override;
    void flush() override;

private:
    using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

    /// These return SQLite's result codes.
    int open();
    int execute(const char* sql);
    int prepare(const char* sql, Statement& statement);
    int checkIntegrity();
    int load();
    int save(const std::string& key);

    bool setAside();
    void warn(int result);

    std::filesystem::path file;
    std::map<std::string, Value> values;
    std::set<std::string> unsaved;
    bool warned = false;
    Handle<sqlite3, sqlite3_close> database;
    /// Null when there is no file to write to.
    Statement upsert;
};

} // namespace desktop
