#include "engine/io/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/SqliteSyncHook.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::KeyValueStore;
using engine::LogLevel;
using testsupport::LogCapture;
using testsupport::TempFolder;

namespace {

// Holds the handle of the last SQLite connection opened while it lives, so a
// test can reach into the store's own connection to inject a failure.
class ConnectionSpy {
public:
    ConnectionSpy() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&capture)); }
    ~ConnectionSpy() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&capture));
        _last = nullptr;
    }
    sqlite3* last() const { return _last; }

private:
    static int capture(sqlite3* db, const char**, const void*) {
        _last = db;
        return SQLITE_OK;
    }
    static inline sqlite3* _last = nullptr;
};

// The first column of the first row a statement gives, as text.
std::string queryText(sqlite3* db, const std::string& sql) {
    std::string result;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 1;
        },
        &result, nullptr);
    return result;
}

std::vector<std::string> filesStartingWith(const std::filesystem::path& folder,
                                           const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

// Kills and reaps the child however the test ends.
struct ChildProcess {
    pid_t pid;
    ~ChildProcess() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // Kills the child and gives its wait status, -1 when it could not be reaped.
    int killAndReap() {
        kill(pid, SIGKILL);
        int status = 0;
        const bool reaped = waitpid(pid, &status, 0) == pid;
        pid = 0;
        return reaped ? status : -1;
    }
};

TEST(KeyValueStoreTest, TextsAndIntegersSurviveReopening) {
    TempFolder folder;
    const std::string path = folder.file("game.db");
    const std::string bytes("a\0\xff\xfe z", 6);
    {
        KeyValueStore store(path);
        ASSERT_TRUE(store.isOpen());
        store.setString("LlastLoginServer", "12");
        store.setString("bytes", bytes);
        store.setString("cleared", "x");
        store.setString("cleared", "");
        store.setInteger("localVersion-14", -7);
        EXPECT_EQ(store.getString("LlastLoginServer"), "12");  // visible before the flush
        EXPECT_TRUE(store.flush());
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.getString("LlastLoginServer"), "12");
    EXPECT_EQ(store.getString("bytes"), bytes);
    EXPECT_EQ(store.getString("cleared", "default"), "");
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_EQ(store.getString("missing", "default"), "default");
    EXPECT_EQ(store.getInteger("localVersion-14", 3), -7);
    EXPECT_EQ(store.getInteger("missing", 3), 3);
}

TEST(KeyValueStoreTest, IntegerReadsTheDecimalTextOnly) {
    TempFolder folder;
    KeyValueStore store(folder.file("game.db"));
    const struct {
        const char* text;
        int64_t expected;
    } cases[] = {
        {"12", 12},  {"-3", -3},  {"9223372036854775807", INT64_MAX}, {"", 99}, {"12a", 99},
        {" 12", 99}, {"1.5", 99}, {"99999999999999999999", 99},
    };
    for (const auto& c : cases) {
        store.setString("k", c.text);
        EXPECT_EQ(store.getInteger("k", 99), c.expected) << '"' << c.text << '"';
    }
}

TEST(KeyValueStoreTest, StoreThatCannotOpenLogsAndRefusesWrites) {
    TempFolder folder;
    LogCapture log;
    KeyValueStore store(folder.file("no-such-folder/game.db"));
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(log.contains(LogLevel::Error, "KeyValueStore: cannot open"));
    store.setString("k", "v");
    EXPECT_TRUE(log.contains(LogLevel::Error, "KeyValueStore: write of \"k\" failed"));
    EXPECT_EQ(store.getString("k", "d"), "d");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.contains(LogLevel::Error, "KeyValueStore: flush failed"));
}

TEST(KeyValueStoreTest, WriteToAFileLockedByAnotherWriterIsLogged) {
    TempFolder folder;
    KeyValueStore holder(folder.file("game.db"));
    KeyValueStore other(folder.file("game.db"));
    holder.setString("a", "1");  // holds the write lock until its flush

    LogCapture log;
    other.setString("b", "2");
    EXPECT_TRUE(log.contains(LogLevel::Error, "KeyValueStore: write of \"b\" failed"));
    EXPECT_TRUE(holder.flush());
    other.setString("b", "2");
    EXPECT_TRUE(other.flush());
    EXPECT_EQ(holder.getString("b"), "2");
}

// A writer killed mid-run loses nothing it had flushed. The child reports each
// flushed key through a pipe only after flush() returned, then keeps writing
// (flushed and unflushed values) until the parent kills it.
TEST(KeyValueStoreTest, WriterKilledMidRunKeepsEveryFlushedValue) {
    TempFolder folder;
    const std::string path = folder.file("game.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never returns into the test framework.
        close(fds[0]);
        KeyValueStore store(path);
        for (int i = 0;; ++i) {
            store.setString("key" + std::to_string(i), "value" + std::to_string(i));
            store.setInteger("count", i);
            if (i % 3 == 2) {
                if (!store.flush()) {
                    _exit(2);
                }
                if (write(fds[1], &i, sizeof i) != sizeof i) {
                    _exit(3);
                }
            }
        }
    }
    ChildProcess guard{child};
    close(fds[1]);
    int lastFlushed = -1;
    for (int reports = 0; reports < 200; ++reports) {
        ASSERT_EQ(read(fds[0], &lastFlushed, sizeof lastFlushed),
                  static_cast<ssize_t>(sizeof lastFlushed));
    }
    const int status = guard.killAndReap();
    close(fds[0]);
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;

    KeyValueStore store(path);
    ASSERT_TRUE(store.isOpen());
    for (int i = 0; i <= lastFlushed; ++i) {
        ASSERT_EQ(store.getString("key" + std::to_string(i)), "value" + std::to_string(i)) << i;
    }
    EXPECT_GE(store.getInteger("count", -1), lastFlushed);
}

// The value flushed last before the kill, and the earlier ones, are there
// after it; the one written after the last flush may or may not be.
TEST(KeyValueStoreTest, AValueFlushedBeforeAKillIsThereAfterIt) {
    TempFolder folder;
    const std::string path = folder.file("game.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        KeyValueStore store(path);
        store.setString("LlastLoginServer", "12");
        store.setString("LlastLoginAccount", "hero");
        if (!store.flush()) _exit(2);
        store.setString("LfirstLogin", "true");
        const char done = 1;
        if (write(fds[1], &done, 1) != 1) _exit(3);
        // Waits to be killed, its store open and one write not flushed.
        for (;;) pause();
    }
    ChildProcess guard{child};
    close(fds[1]);
    char done = 0;
    ASSERT_EQ(read(fds[0], &done, 1), 1);
    const int status = guard.killAndReap();
    close(fds[0]);
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

    KeyValueStore store(path);
    EXPECT_EQ(store.getString("LlastLoginServer"), "12");
    EXPECT_EQ(store.getString("LlastLoginAccount"), "hero");
}

// Every flush commits without a disk sync on the writing thread, also when
// the journal has grown enough to be copied into the file: the copy, with
// its syncs, runs on a thread of its own. (A frame of the game would
// otherwise wait for the disk at each tap that saves a setting.)
TEST(KeyValueStoreTest, FlushesNeverWaitForTheDiskOnTheWritingThread) {
    TempFolder folder;
    const std::string path = folder.file("game.db");
    const std::thread::id writer = std::this_thread::get_id();
    std::atomic<int> writerSyncs{0};
    engine::sqlitesync::setHook([&] {
        if (std::this_thread::get_id() == writer) ++writerSyncs;
    });
    const std::string value(200, 'v');
    {
        KeyValueStore store(path);
        // Making the file may sync; saving into it may not.
        writerSyncs = 0;
        for (int i = 0; i < 3000; ++i) {
            store.setString("key" + std::to_string(i), value + std::to_string(i));
            ASSERT_TRUE(store.flush());
        }
        EXPECT_EQ(writerSyncs.load(), 0);
    }
    engine::sqlitesync::setHook({});
    KeyValueStore store(path);
    for (int i = 0; i < 3000; i += 7)
        ASSERT_EQ(store.getString("key" + std::to_string(i)), value + std::to_string(i)) << i;
}

// A full disk is injected by capping the store's own connection at its current
// page count: a value needing a new page then fails with SQLITE_FULL, which
// undoes the whole open transaction.
TEST(KeyValueStoreTest, KeepsWritesAfterFailedCommit) {
    TempFolder folder;
    const std::string path = folder.file("game.db");
    ConnectionSpy spy;
    const std::string big(64 * 1024, 'b');
    {
        KeyValueStore store(path);
        sqlite3* db = spy.last();
        ASSERT_NE(db, nullptr);
        store.setString("earlier", "flushed");
        ASSERT_TRUE(store.flush());

        const std::string pages = queryText(db, "PRAGMA page_count");
        ASSERT_EQ(queryText(db, "PRAGMA max_page_count = " + pages), pages);
        LogCapture log;
        store.setString("small", "1");
        store.setString("big", big);
        EXPECT_FALSE(store.flush());
        store.setString("after", "2");  // a write while the disk is still full
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(log.contains(LogLevel::Error, "KeyValueStore: flush failed"));
        EXPECT_EQ(store.getString("earlier"), "flushed");
        EXPECT_EQ(store.getString("small", "absent"), "1");
        EXPECT_TRUE(store.getString("big") == big);
        EXPECT_EQ(store.getString("after", "absent"), "2");

        queryText(db, "PRAGMA max_page_count = 1000000");  // space again
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(store.flush());
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.getString("earlier"), "flushed");
    EXPECT_EQ(store.getString("small"), "1");
    EXPECT_TRUE(store.getString("big") == big);
    EXPECT_EQ(store.getString("after"), "2");
}

TEST(KeyValueStoreTest, SetsCorruptFileAside) {
    const struct {
        const char* name;
        void (*damage)(const std::string& path);
    } cases[] = {
        {"truncated",
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         }},
        {"garbage header",
         [](const std::string& path) {
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.write("not a store at all", 18);
         }},
        {"text file",
         [](const std::string& path) { std::ofstream(path, std::ios::trunc) << "volume=7\n"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("game.db");
        {
            KeyValueStore store(path);
            for (int i = 0; i < 400; ++i) {
                store.setString("key" + std::to_string(i), std::string(100, 'v'));
            }
            ASSERT_TRUE(store.flush());
        }
        c.damage(path);
        std::ifstream damagedFile(path, std::ios::binary);
        const std::string damaged((std::istreambuf_iterator<char>(damagedFile)), {});

        ConnectionSpy spy;
        {
            LogCapture log;
            KeyValueStore store(path);
            ASSERT_TRUE(store.isOpen());
            ASSERT_EQ(log.at(LogLevel::Error).size(), 1u) << log.texts().front();
            EXPECT_TRUE(log.contains(LogLevel::Error, "moved aside as " + path + ".corrupt-"));
            EXPECT_EQ(queryText(spy.last(), "PRAGMA synchronous"), "1");  // NORMAL
            EXPECT_EQ(queryText(spy.last(), "PRAGMA journal_mode"), "wal");
            EXPECT_EQ(store.getString("key1", "absent"), "absent");
            store.setString("volume", "7");
            EXPECT_TRUE(store.flush());
        }
        KeyValueStore store(path);
        EXPECT_EQ(store.getString("volume"), "7");

        const auto aside = filesStartingWith(folder.path(), "game.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream asideFile(folder.file(aside.front()), std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(asideFile)), {}), damaged);
    }
}

// Another process holding the file's exclusive lock closes the store only
// until the lock goes; the writes made meanwhile reach the file afterwards.
TEST(KeyValueStoreTest, RetriesAStoreClosedWhileLocked) {
    TempFolder folder;
    const std::string path = folder.file("game.db");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; CREATE TABLE t (x)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        KeyValueStore store(path);
        EXPECT_FALSE(store.isOpen());
        EXPECT_TRUE(log.contains(LogLevel::Error, "KeyValueStore: cannot open"));
        store.setString("during", "1");
        EXPECT_TRUE(log.contains(LogLevel::Error, "KeyValueStore: write of \"during\" failed"));
        EXPECT_EQ(store.getString("during"), "1");
        EXPECT_FALSE(store.flush());

        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        store.setString("later", "2");
        EXPECT_TRUE(store.isOpen());
        EXPECT_TRUE(store.flush());
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.getString("during"), "1");
    EXPECT_EQ(store.getString("later"), "2");
}

}  // namespace
