// The join-or-create window over the real stores and an in-process server:
// the legion list by rank with its join filter and search, a legion's
// detail and the application checked against its limits, the replies that
// mark a row or make the player a member, and the creation's checks, costs
// and payments.
#include "modules/legionApply/LegionApplyModule.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/legionApply/panel/LegionApplyInfoPanel.h"
#include "modules/legionApply/panel/LegionApplyPanel.h"
#include "modules/legionApply/panel/LegionCreatePanel.h"
#include "modules/legionApply/panel/LegionListPanel.h"
#include "modules/legionApply/view/LegionApplyView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::LegionApplyModule;
namespace P = game::PlayerPowerDefine;

// Builds the id as eight raw bytes, the low half first and each half with its lowest byte first.
// legionId(7, 1) has 7 in byte 0 and 1 in byte 4, which is the number 4294967303. The high half
// lets a test check that only the low one reaches the role's attribute.
Value legionId(uint32_t low, uint32_t high = 0) {
    std::string bytes = framework::StringUtils::int32ToFixed64(low);
    // The low half is already in bytes 0 to 3; this overwrites bytes 4 to 7 with the high half, so
    // the string must be eight bytes long.
    for (int k = 0; k < 4; ++k) bytes[4 + k] = static_cast<char>((high >> (8 * k)) & 0xff);
    return Value(bytes);
}

// By default the legion accepts members and has no application from the player. The fixed level 3
// is drawn as "Lv.3" and the capacity 12345 as "12.3K".
Value legion(uint32_t id, int rank, const std::string& name, int curNum, int maxNum, int isCanJoin = 1,
             int applyState = 0) {
    return Value::map({{"id", legionId(id)},
                       {"rank", rank},
                       {"name", name},
                       {"level", 3},
                       {"curNum", curNum},
                       {"maxNum", maxNum},
                       {"capacity", 12345},
                       {"applyState", applyState},
                       {"isCanJoin", isCanJoin}});
}

struct LegionApplyModuleTest : ShopFixture {
    // The scene module is added before the city starts, because joining or founding a legion opens
    // it and the tests check for that. The default attributes are enough for tests that don't care
    // about limits.
    void openJoin(const std::map<int, int64_t>& attrs = {{P::POWER_level, 20}, {P::POWER_highestCapacity, 5000}}) {
        addModule("LegionSceneModule");
        startCity(attrs);
        openModule("LegionApplyModule");
    }
    // Valid only while the module exists, so tests that close the window ask legionOpen() instead
    // of going through the view.
    game::LegionApplyView& view() {
        return *dynamic_cast<LegionApplyModule*>(state()->getModule("LegionApplyModule"))->getLegionApplyView();
    }
    game::LegionListPanel& list() { return *view().getListPanel(); }
    game::LegionApplyInfoPanel& info() { return *view().getInfoPanel(); }
    game::LegionCreatePanel& create() { return *view().getCreatePanel(); }
    // Puts an answer straight into the channel without needing a request first. Tests use it for
    // answers that follow no tap and for results the server handler was not set up to give.
    void reply(int64_t cmd, const Value& data) {
        game->netChannel().deliver(22, cmd, data);
        step(0.25);
    }
    void listReply(std::initializer_list<Value> legions) {
        reply(LegionApplyModule::LIST_CMD, Value::map({{"rs", 0}, {"shortInfos", Value::list(legions)}}));
    }
    // Hidden items are left out, so the indexes used by the tests are positions on screen and
    // shift when the filter changes.
    std::vector<engine::Widget*> rows() {
        std::vector<engine::Widget*> shown;
        for (const auto& item : list().child<engine::ListView>("legionListV")->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        for (engine::Widget* row : rows()) names.push_back(text(row, "nameTxt"));
        return names;
    }
    static std::string text(engine::Node* from, const std::string& path) {
        auto* label = game::LegionListPanel::child<engine::Text>(from, path);
        return label ? label->getString() : "<none>";
    }
    // An id without a word gives an empty string and not an error.
    std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }
    // A check box toggles only under a finger: a tap on the stage at its middle.
    void tapOn(engine::Node* node) {
        // A fatal assertion leaves this helper alone; the calling test goes on with its next line.
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        // The dispatcher works in stage coordinates, so the middle of the node is converted from
        // its own space first.
        stage.director.getTouchDispatcher().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0.1);
    }
    void tapJoinFilter() {
        tapOn(list().getChildByName("joinBox"));
        step(0.25);
    }
    void search(const std::string& name) {
        list().child<engine::EditBox>("Panel_search/editBox")->setText(name);
        tap(list().getChildByName("searchBtn"));
        step(0.25);
    }
    // False both when the module is gone and when it exists but is not shown; the first check
    // keeps the second from being asked about a missing module.
    bool legionOpen() { return state()->getModule("LegionApplyModule") && state()->isModuleShow("LegionApplyModule"); }
    // 0 stands for a player without a legion.
    int64_t legionAttr() { return role().getRoleAttrValue(P::POWER_LegionId); }
};

TEST_F(LegionApplyModuleTest, EveryOpeningAsksForTheListWhichIsDrawnByRank) {
    openJoin();
    EXPECT_EQ(sent(LegionApplyModule::LIST_CMD), std::vector<std::string>{"{}"});
    // The ranks arrive as 9, 2, 5 and must be drawn as 2, 5, 9. The legion of rank 9 is the one
    // already applied to, so it ends up as the last row and is checked there.
    listReply({legion(3, 9, "虎豹骑", 20, 30, 1, 1), legion(1, 2, "西凉铁骑", 12, 30), legion(2, 5, "白马义从", 30, 30)});
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"西凉铁骑", "白马义从", "虎豹骑"}));
    engine::Widget* first = rows()[0];
    EXPECT_EQ(text(first, "levelTxt"), "Lv.3");
    EXPECT_EQ(text(first, "rankTxt"), framework::formatPrintf(word(3126), {Value(2)}).value_or(""));
    EXPECT_EQ(text(first, "capacityTxt"), "12.3K");
    EXPECT_FALSE(first->getChildByName("stateTxt")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Button*>(first->getChildByName("applyBtn"))->getTitleText(), word(3124));
    // An application on record shows the state text and changes the button's title from word 3124
    // to 3125.
    engine::Widget* applied = rows()[2];
    EXPECT_TRUE(applied->getChildByName("stateTxt")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Button*>(applied->getChildByName("applyBtn"))->getTitleText(), word(3125));
    step(1);
    stage.render("LegionApplyPanel-list");

    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "LegionApplyModule"}}));
    step(0.5);
    // The first opening's request is dropped here, so the comparison below counts the second
    // opening alone.
    forgetSent();
    openModule("LegionApplyModule");
    EXPECT_EQ(sent(LegionApplyModule::LIST_CMD), std::vector<std::string>{"{}"});
}

TEST_F(LegionApplyModuleTest, TheJoinFilterHidesFullAndClosedLegionsAlsoInSearchResults) {
    openJoin();
    // One legion for each reason: 10 of 20 has room, 20 of 20 is full, and 1 of 20 has room but
    // its isCanJoin is 0. The filter must look at both the numbers and the flag.
    listReply({legion(1, 1, "有空位", 10, 20), legion(2, 2, "已满员", 20, 20), legion(3, 3, "不开放", 1, 20, 0)});
    tapJoinFilter();
    EXPECT_EQ(rowNames(), std::vector<std::string>{"有空位"});
    search("军");
    // The filter is already on when the results arrive, so 5 of 5 is hidden at once and 4 of 5
    // stays.
    reply(LegionApplyModule::SEARCH_CMD,
          Value::map({{"rs", 0}, {"infos", Value::list({legion(4, 4, "军满", 5, 5), legion(5, 5, "军空", 4, 5)})}}));
    EXPECT_EQ(rowNames(), std::vector<std::string>{"军空"});
    // No answer comes between this tap and the check, so the full legion must have been kept while
    // it was hidden.
    tapJoinFilter();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"军满", "军空"})) << "clearing the filter redraws the search result";
    // The filter is switched on again first, so that the reset has one to keep; otherwise all
    // three legions would show.
    tapJoinFilter();
    tap(list().getChildByName("Panel_search/resetBtn"));
    step(0.25);
    EXPECT_EQ(rowNames(), std::vector<std::string>{"有空位"}) << "the reset returns to the full list, filter kept";
}

TEST_F(LegionApplyModuleTest, SearchSendsTheTextAndDrawsOnlyHits) {
    openJoin();
    listReply({legion(1, 1, "西凉铁骑", 10, 20), legion(2, 2, "虎豹骑", 10, 20)});
    forgetSent();
    search("");
    EXPECT_TRUE(sent(LegionApplyModule::SEARCH_CMD).empty());
    EXPECT_EQ(toasts.back(), word(3142));
    search("虎");
    EXPECT_EQ(sent(LegionApplyModule::SEARCH_CMD), std::vector<std::string>{R"({"name":"虎"})"});
    // Here the infos key is missing rather than empty, and it still counts as a search without
    // hits.
    reply(LegionApplyModule::SEARCH_CMD, Value::map({{"rs", 0}}));
    EXPECT_EQ(toasts.back(), word(3153));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"西凉铁骑", "虎豹骑"})) << "no hit leaves the rows";
    reply(LegionApplyModule::SEARCH_CMD, Value::map({{"rs", 0}, {"infos", Value::list({legion(2, 2, "虎豹骑", 10, 20)})}}));
    EXPECT_EQ(toasts.back(), word(3152));
    EXPECT_EQ(rowNames(), std::vector<std::string>{"虎豹骑"});
    // The refused answer names a legion that is not shown, so drawing it would change the rows.
    reply(LegionApplyModule::SEARCH_CMD, Value::map({{"rs", 5}, {"infos", Value::list({legion(1, 1, "西凉铁骑", 10, 20)})}}));
    EXPECT_EQ(rowNames(), std::vector<std::string>{"虎豹骑"}) << "a refused search changes nothing";
}

TEST_F(LegionApplyModuleTest, TheDetailFillsAndTheApplicationIsCheckedAgainstItsLimits) {
    // The handler below captures this by reference and reads it when a request arrives, so each
    // case can set its own detail before tapping a row. It has to live as long as the handler may
    // be called.
    Value detail;
    gameServer.answer(22, LegionApplyModule::DETAIL_CMD, [&](const auto&, const Value&) {
        return std::vector{gameServer.message(22, LegionApplyModule::DETAIL_CMD,
                                              Value::map({{"rs", 0}, {"detailInfo", detail}}))};
    });
    // The same answer goes to all applications in this test; what differs from case to case is the
    // request, and that is what gets checked.
    gameServer.answer(22, LegionApplyModule::APPLY_CMD, Value::map({{"rs", 0}, {"type", 1}, {"id", legionId(7)}}));
    openJoin();
    listReply({legion(7, 1, "西凉铁骑", 10, 20), legion(8, 2, "虎豹骑", 10, 20, 1, 1)});
    struct Case {
        int row;
        int64_t level, capacity, cond1, cond2;
        std::string toast;  // empty: the request goes out
        std::string request;
    };
    // The limits are inclusive. Level 9 against 10 with capacity 999 against 1000 names both
    // limits; with one of them met exactly, the toast names the other; 10 and 1000 pass and send
    // type 1. The last case uses the row already applied to, where the same button sends type 2.
    const std::vector<Case> cases{
        {0, 9, 999, 10, 1000, framework::formatPrintf(word(3147), {Value("西凉铁骑"), Value(10), Value(1000)}).value_or(""), ""},
        {0, 9, 1000, 10, 1000, framework::formatPrintf(word(3145), {Value("西凉铁骑"), Value(10)}).value_or(""), ""},
        {0, 10, 999, 10, 1000, framework::formatPrintf(word(3146), {Value("西凉铁骑"), Value(1000)}).value_or(""), ""},
        {0, 10, 1000, 10, 1000, "", "type\":1"},
        {1, 1, 0, 0, 0, "", "type\":2"},
    };
    for (const Case& c : cases) {
        // Folds level and capacity into one number for the failure message: level 9 with capacity
        // 999 reads 900999.
        SCOPED_TRACE(c.level * 100000 + c.capacity);
        role().setRoleAttrValue(P::POWER_level, c.level);
        role().setRoleAttrValue(P::POWER_highestCapacity, c.capacity);
        // The row index doubles as the applyState: row 0 has no application yet and row 1 has one,
        // which matches the list sent above.
        detail = Value::map({{"id", legionId(7)},
                             {"leaderName", "马超"},
                             {"joinType", 2},
                             {"joinCond1", c.cond1},
                             {"joinCond2", c.cond2},
                             {"applyState", c.row},
                             {"iconId", 3}});
        forgetSent();
        tap(rows()[c.row]);
        step(0.5);
        ASSERT_TRUE(info().isVisible());
        EXPECT_EQ(sent(LegionApplyModule::DETAIL_CMD).size(), 1u);
        // Toasts pile up over the cases, so the count before the tap is needed to prove that
        // exactly one was added.
        const std::size_t toastsBefore = toasts.size();
        tap(info().getChildByName("applyBtn"));
        step(0.5);
        const auto applications = sent(LegionApplyModule::APPLY_CMD);
        if (c.toast.empty()) {
            ASSERT_EQ(applications.size(), 1u);
            EXPECT_NE(applications[0].find(c.request), std::string::npos) << applications[0];
            // Once the application has been answered the detail closes by itself.
            EXPECT_FALSE(info().isVisible());
        } else {
            EXPECT_TRUE(applications.empty());
            ASSERT_EQ(toasts.size(), toastsBefore + 1);
            EXPECT_EQ(toasts.back(), c.toast);
            // A failed check leaves the detail open. It is closed by hand so that the visibility
            // check of the next case depends on that case's own tap.
            info().hide();
            step(0.5);
        }
    }
    // Opens the detail with the values of the last case: join type 2 is drawn as word 3112, and as
    // the detail has no content field, word 3007 stands in its place.
    tap(rows()[0]);
    step(0.5);
    EXPECT_EQ(info().child<engine::Text>("leaderTxt")->getString(), "马超");
    EXPECT_EQ(info().child<engine::Text>("joinTxt")->getString(), word(3112));
    EXPECT_EQ(info().child<engine::Text>("contentTxt")->getString(), word(3007));
    // Both limits are joined by two spaces, with the capacity shortened. When both are 0 a single
    // word replaces them.
    EXPECT_EQ(info().conditionsText(10, 12345), word(3121) + "10  " + word(3122) + "12.3K");
    EXPECT_EQ(info().conditionsText(0, 0), word(3123));
}

TEST_F(LegionApplyModuleTest, ApplicationRepliesMarkTheRowAndJoiningAtOnceKeepsThePlayerAMember) {
    openJoin();
    listReply({legion(7, 1, "西凉铁骑", 10, 20), legion(8, 2, "虎豹骑", 10, 20)});
    // The type in the answer decides what happens: 1 marks the row, 2 clears the mark again and 3
    // makes the player a member. The id picks the row, here the second.
    reply(LegionApplyModule::APPLY_CMD, Value::map({{"rs", 0}, {"type", 1}, {"id", legionId(8)}}));
    EXPECT_EQ(toasts.back(), word(3148));
    EXPECT_TRUE(rows()[1]->getChildByName("stateTxt")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Button*>(rows()[1]->getChildByName("applyBtn"))->getTitleText(), word(3125));
    reply(LegionApplyModule::APPLY_CMD, Value::map({{"rs", 0}, {"type", 2}, {"id", legionId(8)}}));
    EXPECT_EQ(toasts.back(), word(3150));
    EXPECT_FALSE(rows()[1]->getChildByName("stateTxt")->isVisible());
    // Type 3 would make the player a member if the result were not looked at first.
    reply(LegionApplyModule::APPLY_CMD, Value::map({{"rs", 9}, {"type", 3}, {"id", legionId(7)}}));
    EXPECT_TRUE(legionOpen()) << "a refused application changes nothing";
    EXPECT_EQ(legionAttr(), 0);

    forgetSent();
    // The id is 4294967303 as a whole, yet the attribute must be 7. The high half is set so that a
    // conversion of all eight bytes would fail the check.
    reply(LegionApplyModule::APPLY_CMD, Value::map({{"rs", 0}, {"type", 3}, {"id", legionId(7, 1)}}));
    step(0.5);
    EXPECT_EQ(toasts.back(), word(3149));
    EXPECT_EQ(legionAttr(), 7) << "the low half of the legion id";
    EXPECT_EQ(sent(LegionApplyModule::WELFARE_CMD), std::vector<std::string>{"{}"});
    EXPECT_TRUE(opened("LegionSceneModule"));
    EXPECT_FALSE(legionOpen());
    // The update carries the level alone. If the legion were kept only in the computed values,
    // this recalculation would put it back to 0.
    attrs({{P::POWER_level, 21}});
    step(0.25);
    EXPECT_EQ(legionAttr(), 7) << "the next role update still shows the legion, so its base stays";
}

TEST_F(LegionApplyModuleTest, CreationChecksItsChoicesAndPaysWithGoldOrResources) {
    // Requests sent by the button are refused, so the window stays open for the checks that
    // follow. The successful creation is delivered by hand at the end.
    gameServer.answer(22, LegionApplyModule::CREATE_CMD, Value::map({{"rs", 1}}));
    // The amounts sit at the edges: 49 gold is one below the price of 50, 300000 tael is exactly
    // enough and 299999 iron is one below that figure.
    openJoin({{P::POWER_level, 20}, {P::POWER_gold, 49}, {P::POWER_tael, 300000}, {P::POWER_iron, 299999}});
    ASSERT_TRUE(view().getApplyPanel()->getTabs()->setTabSelectByName(game::LegionCreatePanel::NAME));
    step(0.5);
    ASSERT_TRUE(create().isVisible());
    // Drops the alpha value, because the palette colours used for the comparison have three
    // channels.
    auto colourOf = [this](const std::string& path) {
        const engine::Color4B c = create().child<engine::Text>("mainPanel/upPanel/createPanel/" + path)->getTextColor();
        return engine::Color3B{c.r, c.g, c.b};
    };
    const engine::Color3B green = framework::ColorUtils::wordColorLight03;
    const engine::Color3B red = framework::ColorUtils::wordColorLight04;
    EXPECT_EQ(colourOf("need1Panel/needPanel1/needTxt"), red) << "49 gold";
    EXPECT_EQ(colourOf("need2Panel/needPanel1/needTxt"), green) << "exactly the tael";
    EXPECT_EQ(colourOf("need2Panel/needPanel2/needTxt"), red);
    EXPECT_EQ(create().child<engine::Text>("mainPanel/upPanel/createPanel/need2Panel/needPanel1/needTxt")->getString(),
              "300.0K");
    step(1);
    stage.render("LegionCreatePanel");

    auto* name = create().child<engine::EditBox>("mainPanel/upPanel/inputPanel/editBox");
    auto* createBtn = create().getChildByName("mainPanel/downPanel/createBtn");
    forgetSent();
    // The checks run in a fixed order: name, join mode, then payment. Each step below repairs one
    // choice and breaks the next, so a different toast appears each time.
    tap(createBtn);
    EXPECT_EQ(toasts.back(), word(3140));
    name->setText(" ");
    // The first join mode is selected when the panel opens, so this tap clears it and leaves none
    // chosen.
    tapOn(create().getChildByName("mainPanel/upPanel/joinPanel/join1Box"));
    tap(createBtn);
    EXPECT_EQ(toasts.back(), word(3143)) << "a blank is a name; the cleared join mode is not";
    tapOn(create().getChildByName("mainPanel/upPanel/joinPanel/join2Box"));
    // Clears the preselected gold payment in the same way, now that a join mode is chosen again.
    tapOn(create().getChildByName("mainPanel/upPanel/createPanel/create1Box"));
    tap(createBtn);
    EXPECT_EQ(toasts.back(), word(3144));
    EXPECT_TRUE(sent(LegionApplyModule::CREATE_CMD).empty());

    // Paying with resources is way 2 and sends at once, without a confirmation box, although the
    // player is short of a resource marked red above.
    name->setText("青州兵");
    tapOn(create().getChildByName("mainPanel/upPanel/createPanel/create2Box"));
    tap(createBtn);
    EXPECT_EQ(sent(LegionApplyModule::CREATE_CMD),
              std::vector<std::string>{R"({"joinway":2,"way":2,"name":"青州兵"})"})
        << "resources go unchecked";
    EXPECT_EQ(legionAttr(), 0) << "a refused creation changes nothing";
    EXPECT_TRUE(legionOpen());

    struct GoldCase {
        int64_t gold;
        bool sends;
    };
    step(0.5);  // the button stays locked a moment after a request
    tapOn(create().getChildByName("mainPanel/upPanel/createPanel/create1Box"));
    for (const GoldCase& c : {GoldCase{49, false}, GoldCase{50, true}}) {
        SCOPED_TRACE(c.gold);
        role().setRoleAttrValue(P::POWER_gold, c.gold);
        forgetSent();
        tap(createBtn);
        step(0.5);
        // The question about the 50 gold comes before the gold is checked, so it appears in both
        // cases.
        EXPECT_EQ(boxText(), framework::formatPrintf(word(3120), {Value(50)}).value_or(""));
        tapBox("okBtn");
        step(0.5);
        // With 49 gold the confirmation leads to the recharge prompt and no request; with 50 it
        // sends one request and shows no prompt.
        EXPECT_EQ(sent(LegionApplyModule::CREATE_CMD).size(), c.sends ? 1u : 0u);
        // The prompt may not exist at all or may exist hidden; both count as not shown.
        EXPECT_EQ(prompt(create()) != nullptr && prompt(create())->isVisible(), !c.sends);
        // A prompt left open would still be visible in the next case, where none is expected.
        if (game::UIRecharge* shown = prompt(create())) shown->hide();
        step(0.5);
    }

    // The low half is above 2147483647, so reading it as a signed number would give -294967296.
    // The high half 3 must not show up in the attribute.
    reply(LegionApplyModule::CREATE_CMD, Value::map({{"rs", 0}, {"legionId", legionId(4000000000u, 3)}}));
    step(0.5);
    EXPECT_EQ(legionAttr(), 4000000000) << "the low half, unsigned";
    EXPECT_EQ(toasts.back(), word(3151));
    EXPECT_TRUE(opened("LegionSceneModule"));
    EXPECT_FALSE(legionOpen());
}

}  // namespace
}  // namespace entrytest
