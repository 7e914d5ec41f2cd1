#include "engine/io/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::KeyValueStore;
using engine::LogLevel;
using testsupport::LogCapture;
using testsupport::TempFolder;

namespace {

// Kills and reaps the child however the test ends.
struct ChildProcess {
    pid_t pid;
    ~ChildProcess() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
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
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    guard.pid = 0;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;

    KeyValueStore store(path);
    ASSERT_TRUE(store.isOpen());
    for (int i = 0; i <= lastFlushed; ++i) {
        ASSERT_EQ(store.getString("key" + std::to_string(i)), "value" + std::to_string(i)) << i;
    }
    EXPECT_GE(store.getInteger("count", -1), lastFlushed);
}

}  // namespace
