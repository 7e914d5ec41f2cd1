#include "engine/io/SqliteSyncHook.h"

#include <sqlite3.h>

#include <map>
#include <mutex>

namespace engine::sqlitesync {

namespace {

std::function<void()>& hook() {
    static std::function<void()> h;
    return h;
}

// Each kind of file the system's file system opens keeps its methods; ours
// are a copy with the sync in front, mapped back to the original.
std::mutex methodsMutex;
std::map<const sqlite3_io_methods*, sqlite3_io_methods> watchedOf;
std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> originalOf;

int watchedSync(sqlite3_file* file, int flags) {
    const sqlite3_io_methods* original = nullptr;
    {
        std::lock_guard lock(methodsMutex);
        original = originalOf.at(file->pMethods);
    }
    if (hook()) hook()();
    return original->xSync(file, flags);
}

int watchedOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                int* outFlags) {
    auto* system = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int rc = system->xOpen(system, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods) return rc;
    std::lock_guard lock(methodsMutex);
    auto [it, added] = watchedOf.try_emplace(file->pMethods, *file->pMethods);
    if (added) {
        it->second.xSync = watchedSync;
        originalOf.emplace(&it->second, file->pMethods);
    }
    file->pMethods = &it->second;
    return rc;
}

}  // namespace

const char* vfsName() {
    static const char* name = [] {
        static sqlite3_vfs watched = *sqlite3_vfs_find(nullptr);
        watched.pAppData = sqlite3_vfs_find(nullptr);
        watched.zName = "sync-hooked";
        watched.xOpen = watchedOpen;
        watched.pNext = nullptr;
        sqlite3_vfs_register(&watched, 0);
        return watched.zName;
    }();
    return name;
}

void setHook(std::function<void()> h) { hook() = std::move(h); }

}  // namespace engine::sqlitesync
