/*
 * Checks the tables of event names and net command ids for duplicates, for the numbering scheme of
 * the commands and for a sample of exact values.
 */
#include "game/events/AppEvent.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using game::AppEvent;

TEST(AppEvent, EventNamesAreUniqueWithinTheirGroup) {
    std::map<std::string_view, std::set<std::string_view>> byGroup;
    for (const auto& name : game::APP_EVENT_NAMES) {
        // insert reports false for a repeat. The sets are kept per group, so two groups may share
        // an event name.
        EXPECT_TRUE(byGroup[name.group].insert(name.event).second)
            << name.group << " / " << name.event;
    }
    std::set<std::string_view> groups(game::APP_SHELL_GROUPS.begin(), game::APP_SHELL_GROUPS.end());
    EXPECT_EQ(groups.size(), game::APP_SHELL_GROUPS.size());
    EXPECT_FALSE(groups.count(AppEvent::PROXY_EVENT));
    // A pinned count: adding or removing an event in this group means changing it here too.
    EXPECT_EQ(byGroup[AppEvent::PROXY_EVENT].size(), 158u);
}

TEST(AppEvent, CommandIdsAreUniqueAndStartWithTheirModule) {
    std::set<int> seen;
    for (const auto& id : game::APP_NET_COMMANDS) {
        EXPECT_TRUE(seen.insert(id.command).second) << id.command;
        if (id.module == AppEvent::NET_M1) continue;  // 8888, 9998, 9999 and 10000 to 10002
        // An id is its module number followed by four digits: 340002 is 34 and 0002, 50001 is 5
        // and 0001. Module numbers thus have one or two digits.
        std::string digits = std::to_string(id.command);
        std::string module = std::to_string(id.module);
        EXPECT_TRUE(digits.size() == 5 || digits.size() == 6) << id.command;
        EXPECT_EQ(digits.substr(0, module.size()), module) << id.command;
        EXPECT_EQ(digits.size() - module.size(), 4u) << id.command;
    }
    // The set drops repeats, so 32 counts distinct modules.
    std::set<int> modules(game::APP_NET_MODULES.begin(), game::APP_NET_MODULES.end());
    EXPECT_EQ(modules.size(), 32u);
    EXPECT_FALSE(modules.count(11));
    EXPECT_FALSE(modules.count(18));
}

TEST(AppEvent, ValuesAreAsGiven) {
    EXPECT_EQ(AppEvent::MODULE_EVENT, "module_event");
    EXPECT_EQ(AppEvent::MODULE_OPEN_EVENT, "module_open_event");
    EXPECT_EQ(AppEvent::NET_EVENT, "net_event");
    EXPECT_EQ(AppEvent::NET_SEND_DATA, "net_send_data");
    EXPECT_EQ(AppEvent::WATCH_WORLD_TILE, "watch_world_tile");
    EXPECT_EQ(AppEvent::PROXY_BUYGOODS_UPDATE, "proxy_buygoods_update");
    // Keeps its capitals, unlike the other strings here.
    EXPECT_EQ(AppEvent::PROXY_EVENT, "PROXY_EVENT");
    EXPECT_EQ(AppEvent::NET_M2, 2);
    EXPECT_EQ(AppEvent::NET_M2_C20000, 20000);
    EXPECT_EQ(AppEvent::NET_M1_C8888, 8888);
    EXPECT_EQ(AppEvent::NET_M1_C9998, 9998);
    EXPECT_EQ(AppEvent::NET_M5_C50001, 50001);
    EXPECT_EQ(AppEvent::NET_M34_C340002, 340002);
}

}  // namespace
