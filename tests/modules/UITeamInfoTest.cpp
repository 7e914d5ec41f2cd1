// The HUD's popup of attacks and garrisons: the attack rows (the attacker,
// the city or the resource point attacked, the countdown ticking) and their
// two ways on; the garrison rows arriving and then arrived, and what check,
// defend and send home do to the list and raise.
#include "component/team/UITeamInfo.h"

#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/events/ToolbarEvent.h"

namespace entrytest {
namespace {

using engine::Value;
using game::ToolbarEvent;

Value attack(const char* key, int64_t point, int64_t time) {
    return Value::map({{"key", key},
                       {"time", time},
                       {"totalTime", 600},
                       {"iconId", 101},
                       {"name", "张角"},
                       {"level", 12},
                       {"id", point},
                       {"x", 7},
                       {"y", 9}});
}

Value garrison(int64_t id, int state, int64_t left) {
    return taskTeam(id, 6, 600, 600 - left,
                    Value::map({{"state", state}, {"icon", 101}, {"name", "刘备"}, {"level", 8}}));
}

struct UITeamInfoTest : TeamScreenFixture {
    void openPopup() {
        start();
        login({buildingRecord(1, 1, 5)});
        auto& host = openPanel<game::TeamWorkPanel>();
        for (const char* name : {ToolbarEvent::SHOW_OTHER_EVENT, ToolbarEvent::SET_DEFEND_TEAM,
                                 ToolbarEvent::SET_GO_HOME_TEAM}) {
            const std::string event = name;
            host.getView().addEventListener(
                event, engine::Callback::lambda([this, event](const Value& data) {
                    events.push_back(event + " " + data.toJson());
                }));
        }
        popup = engine::make<game::UITeamInfo>(game->uiServices(), host.getParent(), host);
    }
    void TearDown() override {
        if (popup) popup->finalize();
    }
    engine::Widget* row(const char* list, std::size_t i) {
        auto& items = dynamic_cast<engine::ListView*>(popup->getChildByName(list))->getItems();
        return i < items.size() ? items[i].get() : nullptr;
    }
    std::size_t rows(const char* list) {
        return dynamic_cast<engine::ListView*>(popup->getChildByName(list))->getItemCount();
    }
    void press(engine::Node* button) {
        tap(button);
        step(0.1);
    }
    engine::RefPtr<game::UITeamInfo> popup;
};

TEST_F(UITeamInfoTest, AttacksNameTheirTargetAndCountDown) {
    openPopup();
    game->netChannel().deliver(
        8, 80108, Value::map({{"infos", Value::list({attack("a", 0, 65), attack("b", 1, 300)})}}));
    popup->showAllInfo(soldiers().getAttactionData(), Value(0));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(shown(popup->getChildByName("Panel_2/Button_6")));
    EXPECT_FALSE(shown(popup->getChildByName("Panel_2/ListView")));
    ASSERT_EQ(rows("Panel_2/ListView_2"), 2u);
    EXPECT_EQ(label(row("Panel_2/ListView_2", 0), "Label_1"), "张角 Lv.12" + word(7022));
    EXPECT_EQ(label(row("Panel_2/ListView_2", 0), "Label_2"), word(7023) + "(7,9)");
    EXPECT_EQ(label(row("Panel_2/ListView_2", 1), "Label_2"), word(7024) + "银矿(7,9)");
    EXPECT_EQ(label(row("Panel_2/ListView_2", 0), "Label_3"), "1m5s");
    step(2);
    EXPECT_EQ(label(row("Panel_2/ListView_2", 0), "Label_3"), "1m3s") << "the rows tick";

    press(popup->getChildByName("Panel_2/Button_6"));
    press(popup->getChildByName("Panel_2/Button_7"));
    EXPECT_EQ(events, (std::vector<std::string>{
                          R"(show_other_event {"moduleName":"TeamModule","extraMsg":"workTarget"})",
                          R"(show_other_event {"moduleName":"TeamModule","extraMsg":null})"}));
    popup->hide();
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(UITeamInfoTest, AGarrisonArrivingGetsItsButtonsWhenItArrives) {
    openPopup();
    marches({garrison(1, 2, 2), garrison(2, 1, 0)});
    popup->showBeStationInfo(soldiers().getBeStationInfo(), Value(0));
    EXPECT_FALSE(shown(popup->getChildByName("Panel_2/ListView_2")));
    EXPECT_FALSE(shown(popup->getChildByName("Panel_2/Button_7")));
    ASSERT_EQ(rows("Panel_2/ListView"), 2u);
    EXPECT_EQ(label(row("Panel_2/ListView", 0), "Label_1"), "刘备Lv.8");
    EXPECT_EQ(label(row("Panel_2/ListView", 0), "Label_2"), word(4027) + "0m2s");
    EXPECT_EQ(label(row("Panel_2/ListView", 1), "Label_2"), word(4023));
    step(1.1);
    EXPECT_FALSE(shown(row("Panel_2/ListView", 0)->getChildByName("Button_1")));
    toasts.clear();
    press(row("Panel_2/ListView", 0)->getChildByName("Button_0"));
    EXPECT_EQ(toasts, std::vector<std::string>{word(4031)}) << "not there yet";
    step(2.5);
    EXPECT_EQ(label(row("Panel_2/ListView", 0), "Label_2"), word(4030));
    EXPECT_TRUE(shown(row("Panel_2/ListView", 0)->getChildByName("Button_1")));
    EXPECT_TRUE(shown(row("Panel_2/ListView", 0)->getChildByName("Button_2")));
    events.clear();
    press(row("Panel_2/ListView", 0)->getChildByName("Button_0"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind(R"(show_other_event {"moduleName":"CheckTeamModule")", 0), 0u);
}

TEST_F(UITeamInfoTest, OneGarrisonDefendsAtATimeAndOneSentHomeLeavesAtOnce) {
    openPopup();
    marches({garrison(1, 2, 0), garrison(2, 1, 0), garrison(3, 2, 0)});
    popup->showBeStationInfo(soldiers().getBeStationInfo(), Value(0));
    auto states = [this] {
        std::string s;
        for (const Value& g : popup->getList().items()) s += std::to_string(g["state"].asInt());
        return s;
    };
    auto title = [this](std::size_t i) {
        return dynamic_cast<engine::Button*>(row("Panel_2/ListView", i)->getChildByName("Button_1"))
            ->getTitleText();
    };
    EXPECT_EQ(title(1), word(4024));
    toasts.clear();
    press(row("Panel_2/ListView", 1)->getChildByName("Button_1"));
    EXPECT_EQ(states(), "222") << "pressed on the defender, none defends";
    EXPECT_EQ(toasts.back(), word(4028));
    press(row("Panel_2/ListView", 2)->getChildByName("Button_1"));
    EXPECT_EQ(states(), "221");
    EXPECT_EQ(toasts.back(), word(4029));
    EXPECT_EQ(title(2), word(4024));
    EXPECT_EQ(title(0), word(121));
    press(row("Panel_2/ListView", 0)->getChildByName("Button_2"));
    EXPECT_EQ(rows("Panel_2/ListView"), 2u) << "gone before any answer";
    EXPECT_EQ(events, (std::vector<std::string>{R"(set_defend_team {"id":2})",
                                                R"(set_defend_team {"id":3})",
                                                R"(set_go_home_team {"id":1})"}));
}

}  // namespace
}  // namespace entrytest
