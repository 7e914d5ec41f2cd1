#include "engine/io/KeyValueStore.h"

#include <sqlite3.h>

#include <charconv>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/SqliteSyncHook.h"

namespace engine {

namespace {

// WAL pages after which the journal is copied into the file.
constexpr int CHECKPOINT_PAGES = 1000;

// Copies the journal into the database file on a thread of its own, over a
// connection of its own, so that the syncs a copy needs never hold up the
// thread that writes. A passive copy takes no lock the writer waits for.
class Checkpointer {
public:
    explicit Checkpointer(std::string path) : _path(std::move(path)) {}
    ~Checkpointer() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_one();
        if (_thread.joinable()) _thread.join();
    }

    void request() {
        {
            std::lock_guard lock(_mutex);
            _due = true;
        }
        if (!_thread.joinable()) _thread = std::thread([this] { run(); });
        _wake.notify_one();
    }

private:
    void run() {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            sqlitesync::vfsName()) != SQLITE_OK) {
            logError("KeyValueStore: cannot open " + _path +
                     " to checkpoint: " + (db ? sqlite3_errmsg(db) : "out of memory"));
        }
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _due || _stop; });
            if (_stop) break;
            _due = false;
            lock.unlock();
            if (db)
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        sqlite3_close(db);
    }

    const std::string _path;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _due = false, _stop = false;
    std::thread _thread;
};

int onWalCommit(void* checkpointer, sqlite3*, const char*, int pages) {
    if (pages >= CHECKPOINT_PAGES) static_cast<Checkpointer*>(checkpointer)->request();
    return SQLITE_OK;
}

}  // namespace

struct KeyValueStore::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    std::unique_ptr<Checkpointer> checkpointer;

    ~Db() {
        checkpointer.reset();
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_close(handle);
    }

    int exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }
    bool inTransaction() const { return sqlite3_get_autocommit(handle) == 0; }
    void logFailure(const std::string& what) const {
        logError("KeyValueStore: " + what + ": " + sqlite3_errmsg(handle));
    }

    int setUp(const std::string& path) {
        // In WAL mode a commit without a sync is already in the system's
        // cache, so a killed process loses nothing flushed; a power cut may
        // lose the last commits but leaves the file sound. The syncs happen
        // when the journal is copied into the file, on the checkpointer's thread.
        int rc = exec("PRAGMA synchronous=NORMAL");
        if (rc == SQLITE_OK) {
            rc = exec("PRAGMA journal_mode=WAL");
        }
        if (rc == SQLITE_OK) {
            checkpointer = std::make_unique<Checkpointer>(path);
            sqlite3_wal_hook(handle, onWalCommit, checkpointer.get());
        }
        if (rc == SQLITE_OK) {
            rc = exec(
                "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value BLOB NOT NULL)"
                " WITHOUT ROWID");
        }
        // A file cut short can still open and read its first page: a quick
        // check finds it now rather than at some later read.
        if (rc == SQLITE_OK) {
            rc = exec("PRAGMA quick_check");
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_prepare_v2(handle, "SELECT value FROM kv WHERE key = ?1", -1, &select,
                                    nullptr);
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_prepare_v2(handle,
                                    "INSERT INTO kv (key, value) VALUES (?1, ?2)"
                                    " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                    -1, &upsert, nullptr);
        }
        return rc & 0xff;
    }

    bool put(const std::string& key, const std::string& value) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_blob(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        bool done = sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        return done;
    }
};

namespace {

// Reasons a store may open at a later try.
bool passing(int rc) { return rc == SQLITE_FULL || rc == SQLITE_BUSY || rc == SQLITE_LOCKED; }

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path)) { open(); }

int KeyValueStore::openOnce() {
    auto db = std::make_unique<Db>();
    int rc = sqlite3_open_v2(_path.c_str(), &db->handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             sqlitesync::vfsName());
    if (rc == SQLITE_OK) {
        rc = db->setUp(_path);
    }
    if (rc != SQLITE_OK) {
        if (db->handle && rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT) {
            db->logFailure("cannot open " + _path);
        } else if (!db->handle) {
            logError("KeyValueStore: cannot open " + _path + ": out of memory");
        }
        return rc;
    }
    _db = std::move(db);
    _staged = false;
    return SQLITE_OK;
}

int KeyValueStore::open() {
    int rc = openOnce();
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
        setAside();
        rc = openOnce();
    }
    _retryOpen = passing(rc);
    return rc;
}

void KeyValueStore::setAside() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The journal keeps its suffix after the new name, so the set-aside files
    // still open together as one database.
    const std::string aside = _path + ".corrupt-" + stamp;
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (std::filesystem::exists(_path + suffix, ec)) {
            std::filesystem::rename(_path + suffix, aside + suffix, ec);
        }
    }
    std::filesystem::rename(_path, aside, ec);
    logError("KeyValueStore: " + _path + " is not a sound database; moved aside as " + aside +
             (ec ? " failed: " + ec.message() : "") + ", starting afresh");
}

bool KeyValueStore::reopenIfPassing() {
    if (!_db && _retryOpen) {
        open();
    }
    return _db != nullptr;
}

KeyValueStore::~KeyValueStore() {
    if (_db || !_pending.empty()) {
        flush();
    }
}

bool KeyValueStore::isOpen() const { return _db != nullptr; }

std::string KeyValueStore::getString(const std::string& key,
                                     const std::string& defaultValue) const {
    if (auto kept = _pending.find(key); kept != _pending.end()) {
        return kept->second;
    }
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

bool KeyValueStore::fail(const std::string& what) {
    _db->logFailure(what);
    // A failed statement may or may not have undone the transaction; undoing
    // it here leaves one known state: nothing staged, everything kept.
    if (_db->inTransaction()) {
        _db->exec("ROLLBACK");
    }
    _staged = false;
    return false;
}

bool KeyValueStore::stage(const std::string* key, const std::string& what) {
    // BEGIN IMMEDIATE takes the write lock now, so a busy file fails here, at
    // the write, and not later at the flush.
    if (!_db->inTransaction()) {
        if (_db->exec("BEGIN IMMEDIATE") != SQLITE_OK) {
            return fail(what);
        }
        _staged = false;
    }
    if (_staged) {
        return !key || _db->put(*key, _pending[*key]) || fail(what);
    }
    for (const auto& [k, v] : _pending) {
        if (!_db->put(k, v)) {
            return fail(what);
        }
    }
    _staged = true;
    return true;
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    const std::string what = "write of \"" + key + "\" failed";
    if (!_db && !_retryOpen) {
        logError("KeyValueStore: " + what + ": " + _path + " is not open");
        return;
    }
    _pending[key] = value;
    if (!reopenIfPassing()) {
        logError("KeyValueStore: " + what + ": " + _path + " is not open");
        return;
    }
    stage(&key, what);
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
    if (!reopenIfPassing()) {
        logError("KeyValueStore: flush failed: " + _path + " is not open");
        return false;
    }
    if (_pending.empty()) {
        return true;
    }
    if (!stage(nullptr, "flush failed")) {
        return false;
    }
    if (_db->exec("COMMIT") != SQLITE_OK) {
        return fail("flush failed");
    }
    _pending.clear();
    _staged = false;
    return true;
}

}  // namespace engine
