#pragma once
// A SQLite file system ("vfs") over the system's own that runs a hook before
// every disk sync, on the thread that syncs, so tests can slow the syncs
// down or see where they happen. Open a connection with vfsName() to use it;
// without a hook it adds nothing but a lookup at each sync. The hook is set
// while no connection of the file system syncs (before they open, after
// they close).
#include <functional>

namespace engine::sqlitesync {

// Registers the file system on the first call.
const char* vfsName();
// An empty hook removes it.
void setHook(std::function<void()> hook);

}  // namespace engine::sqlitesync
