#pragma once
// The user-defaults store: small persistent values keyed by text, kept in one
// SQLite file (WAL journal). Writes join one open transaction that flush()
// commits with a full sync, so a value survives a crash once flush() has
// returned true; what was written but not flushed may be lost. Integers are
// stored as their decimal text, so a text and an integer under one key are
// the same value. Failures never throw: they are logged, reads give the
// default and flush() gives false.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
public:
    // Opens or creates the file; a file that cannot be opened is logged and
    // leaves the store empty and refusing writes.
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
    std::string _path;
    std::unique_ptr<Db> _db;
};

}  // namespace engine
