// The tests' writable folder: in memory where the machine has /dev/shm, so a
// store's syncs never wait behind the machine's other disk writes.
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/vfs.h>

#include <filesystem>

namespace {

TEST(TempFolderTest, LiesInMemoryWhereTheMachineHasItAndGoesWithItsFiles) {
    std::filesystem::path kept;
    {
        testsupport::TempFolder folder;
        kept = folder.path();
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec)) {
            struct statfs where {};
            ASSERT_EQ(statfs(folder.path().c_str(), &where), 0);
            EXPECT_EQ(where.f_type, TMPFS_MAGIC) << folder.path();
        }
        std::filesystem::create_directories(folder.path() / "a" / "b");
        ASSERT_TRUE(std::filesystem::is_directory(folder.path() / "a" / "b"));
    }
    EXPECT_FALSE(std::filesystem::exists(kept)) << "removed with what it held";
}

}  // namespace
