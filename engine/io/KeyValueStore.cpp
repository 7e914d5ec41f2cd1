#include "engine/io/KeyValueStore.h"

#include <sqlite3.h>

#include <charconv>

#include "engine/core/Log.h"

namespace engine {

struct KeyValueStore::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;

    ~Db() {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_close(handle);
    }

    bool exec(const char* sql) {
        return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    bool inTransaction() const { return sqlite3_get_autocommit(handle) == 0; }
    void logFailure(const std::string& what) const {
        logError("KeyValueStore: " + what + ": " + sqlite3_errmsg(handle));
    }
};

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path)) {
    auto db = std::make_unique<Db>();
    int rc =
        sqlite3_open_v2(_path.c_str(), &db->handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A full sync on every commit: commits happen only at flush(), and a flushed
    // value must survive a crash of the process or the machine.
    bool ready = rc == SQLITE_OK && db->exec("PRAGMA journal_mode=WAL") &&
                 db->exec("PRAGMA synchronous=FULL") &&
                 db->exec(
                     "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value BLOB NOT NULL)"
                     " WITHOUT ROWID") &&
                 sqlite3_prepare_v2(db->handle, "SELECT value FROM kv WHERE key = ?1", -1,
                                    &db->select, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v2(db->handle,
                                    "INSERT INTO kv (key, value) VALUES (?1, ?2)"
                                    " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                    -1, &db->upsert, nullptr) == SQLITE_OK;
    if (!ready) {
        if (db->handle) {
            db->logFailure("cannot open " + _path);
        } else {
            logError("KeyValueStore: cannot open " + _path + ": out of memory");
        }
        return;
    }
    _db = std::move(db);
}

KeyValueStore::~KeyValueStore() {
    if (_db) {
        flush();
    }
}

bool KeyValueStore::isOpen() const { return _db != nullptr; }

std::string KeyValueStore::getString(const std::string& key,
                                     const std::string& defaultValue) const {
    if (!_db) {
        return defaultValue;
    }
    sqlite3_stmt* s = _db->select;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::string result = defaultValue;
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        const void* bytes = sqlite3_column_blob(s, 0);
        int size = sqlite3_column_bytes(s, 0);
        result.assign(static_cast<const char*>(bytes ? bytes : ""), static_cast<size_t>(size));
    } else if (rc != SQLITE_DONE) {
        _db->logFailure("read of \"" + key + "\" failed");
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return result;
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    if (!_db) {
        logError("KeyValueStore: write of \"" + key + "\" failed: " + _path + " is not open");
        return;
    }
    // BEGIN IMMEDIATE takes the write lock now, so a busy file fails here, at
    // the write, and not later at the flush.
    if (!_db->inTransaction() && !_db->exec("BEGIN IMMEDIATE")) {
        _db->logFailure("write of \"" + key + "\" failed");
        return;
    }
    sqlite3_stmt* s = _db->upsert;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_blob(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    if (sqlite3_step(s) != SQLITE_DONE) {
        _db->logFailure("write of \"" + key + "\" failed");
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

int64_t KeyValueStore::getInteger(const std::string& key, int64_t defaultValue) const {
    std::string text = getString(key);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return defaultValue;
    }
    return value;
}

void KeyValueStore::setInteger(const std::string& key, int64_t value) {
    setString(key, std::to_string(value));
}

bool KeyValueStore::flush() {
    if (!_db) {
        logError("KeyValueStore: flush failed: " + _path + " is not open");
        return false;
    }
    if (!_db->inTransaction()) {
        return true;
    }
    if (!_db->exec("COMMIT")) {
        _db->logFailure("flush failed");
        return false;
    }
    return true;
}

}  // namespace engine
