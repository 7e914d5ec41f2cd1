// The package kind decides the update folder, the version file's and the
// server list's addresses and the server list's test flag.
#include <gtest/gtest.h>

#include "game/const/GameConfig.h"

namespace {

using game::GameBuildSettings;
using game::GameConfig;

constexpr const char* BASE = "http://admin.example/qmar/";

// Only the admin centre address is set, so the update root keeps its default and is derived from
// that address.
GameBuildSettings settings() {
    GameBuildSettings s;
    s.admincenter_api_url = BASE;
    return s;
}

TEST(GameConfigTest, PackageKindsPointToTheirFolders) {
    struct Case {
        int kind;
        const char* folder;
        const char* serverList;
        // This is a code of 1 or 2, not a flag of 0 and 1; kinds 1 and 3 are the ones that expect
        // 1.
        int isTest;
    };
    const std::string root = std::string(BASE) + "version/platform/";
    for (const Case& c : {
             // Kinds 2 and 7 share one folder. Kind 4 shows how the parts join: BASE,
             // version/platform/, department/ and then the version file's name.
             Case{1, "testModule/", "", 1},
             Case{3, "test/", "", 1},
             Case{4, "department/", "version/get_server_list.php", 2},
             Case{5, "ios/", "", 2},
             Case{6, "audit/", "", 2},
             Case{-1, "win/", "", 2},
             Case{2, "version/", "", 2},
             Case{7, "version/", "", 2},
         }) {
        // A fresh config per kind keeps one kind's addresses from carrying over into the next
        // check.
        GameConfig config(0, "desktop", settings());
        config.setPackageInfo(c.kind);
        EXPECT_EQ(config.packageInfo, c.kind);
        EXPECT_EQ(config.cdn_host, root + c.folder) << c.kind;
        EXPECT_EQ(config.version_url, root + c.folder + GameConfig::VERSION_FILE_NAME) << c.kind;
        EXPECT_EQ(config.server_list_url, std::string(BASE) + c.serverList) << c.kind;
        EXPECT_EQ(config.isTest, c.isTest) << c.kind;
    }
}

TEST(GameConfigTest, AddressesDeriveFromTheAdminCentreUnlessTheUpdateRootIsGiven) {
    GameConfig derived(0, "desktop", settings());
    EXPECT_EQ(derived.version_head_url, std::string(BASE) + "version/platform/");
    EXPECT_EQ(derived.payCallbackURL, std::string(BASE) + "pay.php");
    EXPECT_EQ(derived.statistics_url, std::string(BASE) + "statistics.php");

    GameBuildSettings own = settings();
    // An update root of its own moves the package folder: kind 3 puts test/ behind it, while the
    // server list still comes from the admin centre.
    own.version_head_url = "http://cdn.example/up/";
    GameConfig config(0, "desktop", own);
    config.setPackageInfo(3);
    EXPECT_EQ(config.cdn_host, "http://cdn.example/up/test/");
    EXPECT_EQ(config.server_list_url, BASE);
}

}  // namespace
