#pragma once
// The user-defaults store: small persistent values keyed by text, kept in one
// SQLite file (WAL journal). Writes join one open transaction that flush()
// commits, without waiting for the disk: a value survives a crash of the
// process once flush() has returned true, and a power cut may lose the last
// flushed values but never leaves the file unsound (docs/local-store.md). What
// was written but not flushed may be lost. Integers are
// stored as their decimal text, so a text and an integer under one key are
// the same value. Failures never throw: they are logged.
//
// Every write is kept in memory until a commit holding it reaches the disk:
// reads see it at once, and after a failed write or commit (full disk, a file
// locked by another writer) the kept writes are replayed into the next
// transaction, so flush() gives false until they are on the disk. A file that
// is not a database or is corrupt is moved aside with its journal, as
// "<name>.corrupt-<time>", and the store starts afresh. A store that could not
// open for a passing reason (full disk, locked) keeps its writes and tries to
// open again at the next write or flush; one that cannot open for any other
// reason stays empty and refuses writes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
public:
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();  // flushes
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool isOpen() const;
    const std::string& path() const { return _path; }

    // The stored text (bytes as given), or the default when the key is absent.
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setString(const std::string& key, const std::string& value);
    // The stored integer, or the default when the key is absent or its text is
    // not a whole decimal integer.
    int64_t getInteger(const std::string& key, int64_t defaultValue = 0) const;
    void setInteger(const std::string& key, int64_t value);
    // Commits every write so far durably; true when nothing was pending or the
    // commit reached the disk.
    bool flush();

private:
    struct Db;
    // Opens the file; a corrupt one is set aside first. Gives SQLite's result.
    int open();
    int openOnce();
    void setAside() const;
    // Opens a store closed for a passing reason; true when it is open.
    bool reopenIfPassing();
    // Brings the open transaction up to date with the kept writes, starting
    // one when none is open; `key`, when given, is the write that just changed.
    bool stage(const std::string* key, const std::string& what);
    bool fail(const std::string& what);

    std::string _path;
    std::unique_ptr<Db> _db;
    bool _retryOpen = false;
    // Written and not yet committed to the disk.
    std::map<std::string, std::string> _pending;
    // The open transaction holds every kept write.
    bool _staged = false;
};

}  // namespace engine
