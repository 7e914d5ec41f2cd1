// The legion window's member tab, member card and job panels over the real
// legion store and an in-process server, with a stand-in chat: the members
// by place with medals, stripes and the own row; the card's controls by the
// viewer's job and what each sends; the job choice refusing unnamed jobs; the
// job names sent as changed; the tab and the card following the store's
// member updates and the answers the window hands on.
#include <array>

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "engine/input/TouchDispatcher.h"
#include "ShopFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legion/LegionModule.h"
#include "modules/legion/panel/LegionJobEditPanel.h"
#include "modules/legion/panel/LegionMemberInfoPanel.h"
#include "modules/legion/panel/LegionMemberPanel.h"
#include "modules/legion/panel/LegionPanel.h"
#include "modules/legion/panel/LegionSetJobPanel.h"
#include "modules/legion/view/LegionView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Eight bytes with the low one first. The initializer list keeps the zero bytes; a string built
// from a C string would end at the first of them.
Value playerId(unsigned char low) { return Value(std::string({static_cast<char>(low), 0, 0, 0, 0, 0, 0, 0})); }

// Must stay the id of the member that enter() puts first, or no row and no card would be the
// viewer's own.
const Value SELF = playerId(1);

// Jobs 1 to 4 are the custom slots, 5 is a plain member, 6 a deputy and 7 the leader. The place
// serves as rank for both capacity and devotion.
struct Member {
    unsigned char id;
    const char* name;
    int64_t job;
    int64_t place;
    // Zero makes the member offline, which matters for the chat button.
    int64_t online = 1;
    int64_t capacity = 12345;
};

// Level and devotion are derived from the id so that a label can be traced to its member: id 3
// gives level 23 and devotion 300.
Value memberRecord(const Member& m) {
    return Value::map({{"id", playerId(m.id)}, {"name", m.name}, {"job", m.job}, {"level", 20 + m.id},
                       {"capacity", m.capacity}, {"capityrank", m.place}, {"devote", 100 * m.id},
                       {"devotoWeek", 10}, {"devoterank", m.place}, {"iconId", 101 + m.id % 3},
                       {"pendantId", 1}, {"isOnline", m.online}});
}

// A case calls enter() once, then changes the legion with becomes() or single answers through
// reply(), and reads the widgets back through the helpers below.
struct LegionMemberPanelsTest : ShopFixture {
    LegionMemberPanelsTest() {
        setup.proxies["Chat"] = [this] {
            auto proxy = engine::make<modulestest::FakeChat>(calls);
            chatPtr = proxy.get();
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
    }
    // The player 赵云 (id 1) in a legion of that level at that job, with the
    // members given besides; the legion window opens and its member tab is
    // chosen.
    void enter(int64_t job, std::vector<Member> others = {}, int64_t level = 3,
               std::vector<std::string> jobNames = {"先锋", "", "", ""}) {
        addModule("LegionSceneModule");
        addModule("LegionAdviceModule");
        start();
        // The channel pauses after three frames without one back: each request
        // is met by a frame that changes nothing (the recruit answer), and the
        // cases deliver the answers they mean.
        for (uint32_t cmd : {220200u, 220201u, 220220u, 220221u}) {
            gameServer.answer(22, cmd, [this](const testsupport::TestGameServer::Message&, const Value&) {
                return std::vector<testsupport::TestGameServer::Message>{gameServer.message(22, 220400, Value::map())};
            });
        }
        Value actor = actorRecord("赵云", {{P::POWER_level, 30}});
        // The same id as in the member list, by which the window tells the viewer's row and card
        // from the others.
        actor.set("playerId", SELF);
        // The window closes on a role update that shows no legion.
        actor.set("legionId", playerId(5));
        game->netChannel().deliver(2, 20000, Value::map({{"actorInfo", actor}}));
        step(0.5);
        // The viewer goes in at the front, since becomes() changes members[0]. The place is 4, so
        // the other members should leave that place free.
        others.insert(others.begin(), Member{1, "赵云", job, 4});
        members = others;
        openModule("LegionModule");
        // The server met the window's own request with a frame that changes nothing, so the legion
        // arrives only here, once the window is open.
        legionReply(job, level, jobNames);
        window().getLegionPanel()->getTabs()->setTabSelectByName(game::LegionMemberPanel::NAME);
        step(0.5);
        // Drops what the opening sent, so that the cases count only their own requests.
        forgetSent();
    }
    // Needs four job names, as the slots are read without a bounds check. An empty string stands
    // for an unnamed slot.
    void legionReply(int64_t job, int64_t level, const std::vector<std::string>& jobNames) {
        Value jobs = Value::list();
        // Each slot's member count equals its number, so the job name panel can be checked for
        // showing the right count on the right line.
        for (int64_t slot = 1; slot <= 4; ++slot)
            jobs.push(Value::map({{"index", slot}, {"name", jobNames[slot - 1]}, {"curNum", slot}}));
        Value list = Value::list();
        for (const Member& m : members) list.push(memberRecord(m));
        // The viewer's job is given twice, here as mineJob and in the own member record, so a
        // caller must keep members[0] in step with the job it passes.
        reply(220200, Value::map({{"rs", 0},
                                  {"mineInfo", Value::map({{"name", "西凉铁骑"}, {"level", level}, {"mineJob", job},
                                                           {"curNum", static_cast<int64_t>(members.size())},
                                                           {"maxNum", 30}, {"customJobInfos", jobs}})},
                                  {"memberInfos", list}}));
    }
    // The step after the delivery gives the store and the panels time to take the answer before
    // the caller looks at them.
    void reply(int64_t cmd, const Value& data) {
        game->netChannel().deliver(22, cmd, data);
        step(0.25);
    }
    // Needs the window open. The cast is to a reference, so a module of another type throws
    // instead of giving null.
    game::LegionView& window() {
        return *dynamic_cast<game::LegionModule&>(*state()->getModule("LegionModule")).getLegionView();
    }
    framework::BasicView& view() { return window(); }
    template <class Panel>
    Panel& panel() {
        // The static cast is unchecked and relies on each panel being registered under its own
        // class's NAME.
        return *static_cast<Panel*>(view().getPanel(Panel::NAME));
    }
    game::LegionMemberPanel& tab() { return panel<game::LegionMemberPanel>(); }
    game::LegionMemberInfoPanel& card() { return panel<game::LegionMemberInfoPanel>(); }
    game::LegionSetJobPanel& jobPanel() { return panel<game::LegionSetJobPanel>(); }
    game::LegionJobEditPanel& namePanel() { return panel<game::LegionJobEditPanel>(); }
    game::LegionProxy& legion() { return *dynamic_cast<game::LegionProxy*>(game->getProxy("Legion")); }
    // The visible rows from top to bottom; an index into the result is the position on the screen.
    std::vector<engine::Widget*> rows() {
        std::vector<engine::Widget*> shown;
        for (const auto& item : tab().child<engine::ListView>(game::LegionMemberPanel::LIST)->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    static std::string text(engine::Node* from, const std::string& path) {
        auto* label = framework::BasicPanel::child<engine::Text>(from, path);
        return label ? label->getString() : "<none>";
    }
    // A missing node counts as hidden.
    static bool shown(engine::Node* from, const std::string& path) {
        engine::Node* node = framework::BasicPanel::child(from, path);
        return node && node->isVisible();
    }
    // The card of the member at that place in the list, opened by a tap on its row.
    void openCard(std::size_t row) {
        // A failed assertion leaves only this helper and the calling case goes on, so a case that
        // needs the card should assert that it is visible.
        ASSERT_LT(row, rows().size());
        tap(rows()[row]);
        step(0.5);
    }
    // True only if the button exists, is enabled and takes touches. Visibility is not looked at.
    bool on(const std::string& button) {
        auto* widget = card().child<engine::Widget>(button);
        return widget && widget->isEnabled() && widget->isTouchEnabled();
    }
    // An id without a text gives an empty string, as does a failed format below.
    std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }
    std::string format(int id, const char* name) {
        return framework::formatPrintf(word(id), {Value(name)}).value_or("");
    }
    // The calls also hold entries that are not the chat's, so only those with its prefix are kept.
    std::vector<std::string> chatCalls() {
        std::vector<std::string> chat;
        for (const std::string& c : calls)
            if (c.rfind("Chat.", 0) == 0) chat.push_back(c);
        return chat;
    }

    // A check box toggles only under a finger: a tap on the stage at its middle.
    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        // The tap goes through the touch dispatcher in stage coordinates, so the node must be on
        // the screen and not covered.
        stage.director.getTouchDispatcher().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0.1);
    }
    // The card of a member as the store holds it.
    void showCard(unsigned char id) {
        // Goes past the list, so any member can be shown whatever the rows are. The card gets the
        // store's record, so changes must reach the store first.
        card().show(legion().getMemberInfo(playerId(id)));
        step(0.5);
    }
    // The viewer's job changed by a new legion record.
    void becomes(int64_t job, int64_t level = 3, std::vector<std::string> jobNames = {"先锋", "", "", ""}) {
        // Changes the viewer's entry and sends the whole legion again. The other members go out as
        // the case last left them in members.
        members[0].job = job;
        legionReply(job, level, jobNames);
    }
    // The caption is made up of several text nodes under one label, so their strings are joined in
    // child order. The label is looked up beside the check box, not inside it.
    std::string caption(int job) {
        auto* box = jobPanel().child<engine::CheckBox>("jobBox" + std::to_string(job));
        engine::Node* label = box ? box->getParent()->getChildByName("jobTxt" + std::to_string(job)) : nullptr;
        if (!label) return "<none>";
        std::string text;
        for (const auto& c : label->getChildren())
            if (auto* t = dynamic_cast<engine::Text*>(c.get())) text += t->getString();
        return text;
    }
    // Expected requests are compared as JSON text, the form in which sent() returns them.
    static std::string request(const Value& record) { return record.toJson(); }

    // The legion as the next legionReply() will send it, with the viewer first. Single answers
    // change the store but not this list.
    std::vector<Member> members;
    std::vector<std::string> calls;
    // Not owned, and null until the factory has run.
    modulestest::FakeChat* chatPtr = nullptr;
};

// The members are given out of order, with place 2 before place 1, so the expected rows show the
// sorting. 马休 holds job 2, a slot without a name, and his job text is therefore empty.
TEST_F(LegionMemberPanelsTest, TheTabListsMembersByPlaceWithMedalsColoursStripesAndTheOwnRow) {
    enter(5, {{2, "马超", 7, 2, 1, 1234567}, {3, "马岱", 6, 1, 1, 2000000}, {4, "庞德", 1, 3}, {5, "马休", 2, 5}});
    // A null medal means that the place is written as a number; with a medal the number is empty.
    struct Row {
        const char* name;
        std::string rank;
        const char* medal;
        engine::Color3B colour;
        bool stripe, own;
        std::string job, capacity;
    };
    using C = framework::ColorUtils;
    // The first three places get a medal and a name colour of their own, and odd places get the
    // stripe. Capacity is shortened to one decimal: 1234567 becomes 1.2M and 12345 becomes 12.3K.
    const Row expected[] = {
        {"马岱", "", "images/common/09.png", C::wordAddColor, true, false, word(3136), "2.0M"},
        {"马超", "", "images/common/08.png", C::wordPurpleColor, false, false, word(3137), "1.2M"},
        {"庞德", "", "images/common/07.png", C::wordBlueColor, true, false, "先锋", "12.3K"},
        {"赵云", "4", nullptr, C::wordColorLight02, false, true, word(3135), "12.3K"},
        {"马休", "5", nullptr, C::wordColorLight02, true, false, "", "12.3K"},
    };
    ASSERT_EQ(rows().size(), std::size(expected));
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const Row& e = expected[i];
        engine::Widget* row = rows()[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(row, "nameTxt"), e.name);
        EXPECT_EQ(text(row, "rankTxt"), e.rank);
        EXPECT_EQ(shown(row, "rankImg"), e.medal != nullptr);
        // The image is read only where a medal is expected, since the hidden widget's image says
        // nothing about the row.
        if (e.medal) {
            EXPECT_EQ(framework::BasicPanel::child<engine::ImageView>(row, "rankImg")->getImage().name, e.medal);
        }
        const engine::Color4B colour = framework::BasicPanel::child<engine::Text>(row, "nameTxt")->getTextColor();
        // Compared as three numbers, which leaves out the alpha that the expected colours do not
        // have.
        EXPECT_EQ((std::array<int, 3>{colour.r, colour.g, colour.b}), (std::array<int, 3>{e.colour.r, e.colour.g, e.colour.b}));
        EXPECT_EQ(shown(row, "bgImg"), e.stripe);
        EXPECT_EQ(shown(row, "mineBg"), e.own);
        EXPECT_EQ(text(row, "jobTxt"), e.job);
        EXPECT_EQ(text(row, "capacityTxt"), e.capacity);
    }
    // The viewer has id 1, so the level is 20 + 1.
    EXPECT_EQ(text(rows()[3], "levelTxt"), "21");
    step(1);
    stage.render("LegionMemberPanel");
}


// The other members of the cases below: the leader, a deputy, a named
// custom job (offline) and a member.
const std::vector<Member> LEGION = {{2, "马超", 7, 1}, {3, "马岱", 6, 2}, {4, "庞德", 1, 3, 0}, {5, "马休", 5, 5}};

// On the own card only the job button and leaving are open, whatever the job. On another's card
// the leader may appoint, remove and hand over. A deputy may only remove, and only members below
// deputy: job 1 and job 5 can be removed, 6 and 7 cannot.
TEST_F(LegionMemberPanelsTest, TheCardsControlsFollowTheViewersJobAndWhoseCardItIs) {
    enter(5, LEGION);
    // The card is given by member id, and jobTitle is the id of the word expected on the job
    // button.
    struct Case {
        int64_t viewer;
        unsigned char card;
        bool mail, chat, job;
        int jobTitle;
        bool kick, transfer, exit;
    } cases[] = {
        {7, 1, false, false, true, 3114, false, false, true},
        {6, 1, false, false, true, 3114, false, false, true},
        {2, 1, false, false, true, 3114, false, false, true},
        {5, 1, false, false, true, 3114, false, false, true},
        {7, 3, true, true, true, 3113, true, true, false},
        {7, 5, true, true, true, 3113, true, true, false},
        {6, 4, true, true, false, 3114, true, false, false},
        {6, 5, true, true, false, 3114, true, false, false},
        {6, 3, true, true, false, 3114, false, false, false},
        {6, 2, true, true, false, 3114, false, false, false},
        {5, 2, true, true, false, 3114, false, false, false},
        {1, 5, true, true, false, 3114, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("viewer " + std::to_string(c.viewer) + ", card of " + std::to_string(c.card));
        // The job is changed before the card is shown, so that the controls are decided under the
        // new job.
        becomes(c.viewer);
        showCard(c.card);
        EXPECT_EQ(on("mailBtn"), c.mail);
        EXPECT_EQ(on("chatBtn"), c.chat);
        EXPECT_EQ(on("upJobBtn"), c.job);
        // The title is checked for a disabled button too: word 3113 appears only when the leader
        // looks at another member.
        EXPECT_EQ(card().child<engine::Button>("upJobBtn")->getTitleText(), word(c.jobTitle));
        EXPECT_EQ(on("kickBtn"), c.kick);
        EXPECT_EQ(on("transferBtn"), c.transfer);
        EXPECT_EQ(on("exitBtn"), c.exit);
    }
}

TEST_F(LegionMemberPanelsTest, ATouchedRowShowsItsMemberOnTheCard) {
    enter(7, LEGION);
    // Row 1 is the second place, held by 马岱 with id 3, which gives the level 23 and the devotion
    // 300 below.
    openCard(1);
    ASSERT_TRUE(card().isVisible());
    EXPECT_EQ(text(card().getPanelRoot(), "nameTxt"), "马岱");
    EXPECT_EQ(text(card().getPanelRoot(), "rankTxt"), "2");
    EXPECT_EQ(text(card().getPanelRoot(), "levelTxt"), framework::formatPrintf(word(3200), {Value(23)}).value_or(""));
    EXPECT_EQ(text(card().getPanelRoot(), "devoteTxt"), "300");
    EXPECT_EQ(text(card().getPanelRoot(), "jobTxt"), word(3136));
    EXPECT_EQ(text(card().getPanelRoot(), "onlineTxt"), word(3106));
    step(1);
    stage.render("LegionMemberInfoPanel");
}

// One button does two things. On the own card it gives up the job with a type 2 request that names
// the job held, except that a leader only gets a toast. On another's card it opens the job choice
// for the leader and sends nothing yet.
TEST_F(LegionMemberPanelsTest, TheJobButtonStepsDownOnTheOwnCardAndAppointsForTheLeader) {
    enter(5, LEGION);
    struct Case {
        int64_t viewer;
        unsigned char card;
        // Only null or not null counts here; the text compared below is word 3115 in either case.
        const char* toast;   // nullptr: none
        Value sent;          // null: nothing sent
        bool choosing;       // the job panel opens
    } cases[] = {
        {7, 1, "3115", Value(), false},
        {6, 1, nullptr, Value::map({{"type", 2}, {"id", SELF}, {"job", 6}}), false},
        {2, 1, nullptr, Value::map({{"type", 2}, {"id", SELF}, {"job", 2}}), false},
        {7, 5, nullptr, Value(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("viewer " + std::to_string(c.viewer));
        becomes(c.viewer);
        showCard(c.card);
        // Cleared after the card is shown, so that only the tap's own request and toast are
        // counted.
        forgetSent();
        toasts.clear();
        tap(card().child("upJobBtn"));
        step(0.5);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{word(3115)} : std::vector<std::string>{});
        EXPECT_EQ(sent(220221), c.sent.isNull() ? std::vector<std::string>{} : std::vector<std::string>{request(c.sent)});
        EXPECT_EQ(jobPanel().isVisible(), c.choosing);
        if (c.choosing) {
            // The card is that of 马休, a plain member with job 5, so the choice starts from what he
            // already is.
            EXPECT_TRUE(jobPanel().child<engine::CheckBox>("jobBox5")->isSelected()) << "the member's job";
            jobPanel().hide();
            step(0.5);
        }
    }
}

// Each button is tried twice, first cancelled and then confirmed. The request type tells the three
// apart: 1 removes, 2 hands over, 3 leaves.
TEST_F(LegionMemberPanelsTest, RemovingHandingOverAndLeavingAreConfirmedFirst) {
    enter(7, LEGION);
    struct Case {
        int64_t viewer;
        unsigned char card;
        const char* button;
        std::string question;
        int type;
        // Whether the card closes on OK itself, before any answer. Handing over keeps it open, and
        // a good answer closes it later.
        bool closes;
    } cases[] = {
        {7, 5, "kickBtn", format(3118, "马休"), 1, true},
        {6, 4, "kickBtn", format(3118, "庞德"), 1, true},
        {7, 3, "transferBtn", format(3117, "马岱"), 2, false},
        {7, 1, "exitBtn", word(3116), 3, true},
        {5, 1, "exitBtn", word(3116), 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " by " + std::to_string(c.viewer));
        becomes(c.viewer);
        showCard(c.card);
        forgetSent();
        tap(card().child(c.button));
        step(0.5);
        EXPECT_EQ(boxText(), c.question);
        tapBox("cancelBtn");
        step(0.5);
        EXPECT_TRUE(sent(220201).empty()) << "cancel sends nothing";
        EXPECT_TRUE(card().isVisible());
        tap(card().child(c.button));
        step(0.5);
        tapBox("okBtn");
        step(0.5);
        // The id is that of the card's member, which for leaving is the viewer's own.
        EXPECT_EQ(sent(220201), std::vector<std::string>{request(Value::map({{"id", playerId(c.card)}, {"type", c.type}}))});
        EXPECT_EQ(card().isVisible(), !c.closes);
        // Needed after the hand-over, whose card is still open. No good answer is delivered here,
        // so the legion is the same for the next case.
        card().hide();
        step(0.5);
    }
}

// The answers are delivered without a request before them, so the card must react to the answer
// itself. Only rs 0 closes it.
TEST_F(LegionMemberPanelsTest, AGoodJobOrMemberAnswerClosesTheCard) {
    enter(7, LEGION);
    struct Case {
        const char* what;
        int64_t cmd;
        Value answer;
        bool closes;
    } cases[] = {
        {"a refused appointment", 220221, Value::map({{"rs", 5}, {"type", 1}, {"id", playerId(5)}, {"job", 6}}), false},
        {"an appointment", 220221, Value::map({{"rs", 0}, {"type", 1}, {"id", playerId(5)}, {"job", 6}}), true},
        {"a refused hand-over", 220201, Value::map({{"rs", 7}, {"type", 2}, {"id", playerId(5)}}), false},
        {"a hand-over", 220201, Value::map({{"rs", 0}, {"type", 2}, {"id", playerId(5)}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shown anew for each answer, since a good one has closed it.
        showCard(5);
        reply(c.cmd, c.answer);
        step(0.5);
        EXPECT_EQ(card().isVisible(), !c.closes);
    }
}

// 马超 is listed with job 7 beside the viewer, so two rows carry the leader's word from the start.
// Only the viewer takes part in the hand-over.
TEST_F(LegionMemberPanelsTest, AMemberUpdateRedrawsTheTabFromTheStore) {
    enter(7, LEGION);
    // One legion, answer after answer; the store applies each, then the tab hears of it.
    struct Step {
        // The steps build on each other: 马休 is gone after the second, so the later rows lack him,
        // and 庞德 stays a deputy from the third on. They can't be reordered alone.
        const char* what;
        int64_t cmd;
        Value answer;
        std::vector<std::string> rows;  // name and job text of each row after the answer
    } steps[] = {
        {"a refused removal", 220201, Value::map({{"rs", -2}, {"type", 1}, {"id", playerId(5)}}),
         {"马超 " + word(3137), "马岱 " + word(3136), "庞德 先锋", "赵云 " + word(3137), "马休 " + word(3135)}},
        {"a removal", 220201, Value::map({{"rs", 0}, {"type", 1}, {"id", playerId(5)}}),
         {"马超 " + word(3137), "马岱 " + word(3136), "庞德 先锋", "赵云 " + word(3137)}},
        {"an appointment", 220221, Value::map({{"rs", 0}, {"type", 1}, {"id", playerId(4)}, {"job", 6}}),
         {"马超 " + word(3137), "马岱 " + word(3136), "庞德 " + word(3136), "赵云 " + word(3137)}},
        {"a hand-over", 220201, Value::map({{"rs", 0}, {"type", 2}, {"id", playerId(3)}}),
         {"马超 " + word(3137), "马岱 " + word(3137), "庞德 " + word(3136), "赵云 " + word(3136)}},
    };
    // The refused removal comes first and must leave all five rows, or the removal after it would
    // prove nothing.
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        reply(st.cmd, st.answer);
        step(0.5);
        std::vector<std::string> shownRows;
        for (engine::Widget* row : rows()) shownRows.push_back(text(row, "nameTxt") + " " + text(row, "jobTxt"));
        EXPECT_EQ(shownRows, st.rows);
    }
    // The two jobs are swapped: 马岱 goes from 6 to 7 and the viewer from 7 to 6.
    EXPECT_EQ(legion().getMineJob(), 6) << "the new leader's former job";

    // Removed by the leader: the same leave steps as leaving.
    reply(220201, Value::map({{"rs", 0}, {"type", 1}, {"id", SELF}}));
    // The same answer that took 马休 off the list clears the viewer's legion id when it carries the
    // viewer's own id.
    EXPECT_EQ(role().getRoleAttrValue(P::POWER_LegionId), 0);
}

// Mail takes one step, while chat takes two: the card asks for the player's information, and the
// private chat opens only when a good answer comes back.
TEST_F(LegionMemberPanelsTest, MailAndChatGoToTheChatByNameAndByCard) {
    enter(6, LEGION);
    showCard(5);
    tap(card().child("mailBtn"));
    step(0.5);
    // The mail writer takes its recipients by name.
    EXPECT_EQ(chatCalls(), std::vector<std::string>{"Chat.enterWriteMsg " +
                                                    request(Value::map({{"moduleName", "MailModule"},
                                                                        {"extraMsg", Value::map({{"type", "writeMail"},
                                                                                                 {"isCloseModule", true},
                                                                                                 {"name", "马休"}})}}))});
    // Emptied so that the next comparison, which takes the whole list, sees only the chat button's
    // call.
    calls.clear();
    tap(card().child("chatBtn"));
    step(0.5);
    EXPECT_EQ(chatCalls(), std::vector<std::string>{"Chat.watchPlayerInfoReq " +
                                                    request(Value::map({{"playerId", playerId(5)}}))});
    calls.clear();
    // The card the chat answers with opens the private chat; a refused one
    // reaches nobody.
    const Value info = Value::map({{"playerId", playerId(5)}, {"name", "马休"}});
    chatPtr->sendNotification(game::AppEvent::PROXY_GET_CHATPERSON_INFO, Value::map({{"rs", 3}, {"info", info}}));
    EXPECT_TRUE(chatCalls().empty());
    // The answer is passed on whole, with an index and a world map flag added to it.
    chatPtr->sendNotification(game::AppEvent::PROXY_GET_CHATPERSON_INFO, Value::map({{"rs", 0}, {"info", info}}));
    EXPECT_EQ(chatCalls(), std::vector<std::string>{"Chat.enterPrivate " +
                                                    request(Value::map({{"rs", 0},
                                                                        {"info", info},
                                                                        {"index", 0},
                                                                        {"isFromWorldMap", true}}))});

    // An offline member is not asked for.
    calls.clear();
    // 庞德 is the one member listed as offline. The button still takes the tap, and the refusal
    // comes as a toast.
    showCard(4);
    toasts.clear();
    tap(card().child("chatBtn"));
    step(0.5);
    EXPECT_EQ(toasts, std::vector<std::string>{word(3015)});
    EXPECT_TRUE(chatCalls().empty());
}

// A given name is shown at any level. An unnamed slot shows its own closed word until the legion
// level opens it, then the common word for unnamed. In these cases slot 2 is open at level 3, slot
// 3 at 6 and slot 4 at 9. Jobs 5 and 6 have fixed words.
TEST_F(LegionMemberPanelsTest, TheJobPanelNamesEachJobAndRefusesAnUnnamedOne) {
    enter(7, LEGION);
    const std::string named = "先锋", closed2 = word(3002), closed3 = word(3003), closed4 = word(3004),
                      unnamed = word(3008);
    struct Case {
        int64_t level;
        std::vector<std::string> names;
        std::vector<std::string> captions;  // jobs 1 to 6
    } cases[] = {
        {1, {"先锋", "", "", ""}, {named, closed2, closed3, closed4, word(3135), word(3136)}},
        {3, {"先锋", "", "", ""}, {named, unnamed, closed3, closed4, word(3135), word(3136)}},
        {6, {"", "军师", "", ""}, {unnamed, "军师", unnamed, closed4, word(3135), word(3136)}},
        {9, {"", "", "", ""}, {unnamed, unnamed, unnamed, unnamed, word(3135), word(3136)}},
        {1, {"", "", "", "斥候"}, {unnamed, closed2, closed3, "斥候", word(3135), word(3136)}},
    };
    // The last case leaves the store at level 1 with only slot 4 named, which the choices further
    // down build on. A case added at the end would change them.
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        becomes(7, c.level, c.names);
        jobPanel().show(legion().getMemberInfo(playerId(4)));
        step(0.5);
        for (int job = 1; job <= 6; ++job) EXPECT_EQ(caption(job), c.captions[job - 1]) << job;
        // 庞德 holds job 1 in all the cases, so his box is ticked even where the slot has no name.
        EXPECT_TRUE(jobPanel().child<engine::CheckBox>("jobBox1")->isSelected()) << "庞德's own job";
        jobPanel().hide();
        step(0.5);
    }

    // OK at level 1 with only slot 4 named: an unnamed job is refused, the
    // member's current one too; a named job is sent whatever the level, the
    // member's current one too.
    struct Choice {
        const char* what;
        unsigned char member;
        // The box that stands for the member's present job is ticked when the panel opens, so 0
        // confirms that job and a tap on the same box takes the tick away.
        int tap;      // the box tapped, 0 none
        int sentJob;  // 0: nothing sent
        bool refused;
    } choices[] = {
        {"庞德's unnamed job as it stands", 4, 0, 0, true},
        {"his box unticked: no job", 4, 1, 0, false},
        {"an unnamed slot", 4, 2, 0, true},
        {"the slot named above its level", 4, 4, 4, false},
        {"马岱's deputy job as it stands", 3, 0, 6, false},
    };
    // 庞德 starts with box 1 ticked. Left alone, OK finds slot 1 unnamed and refuses; unticked,
    // there is no job, so nothing is sent and nothing is said. Box 2 is unnamed and refused, while
    // box 4 is named and goes out as job 4, although level 1 does not open it.
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.what);
        jobPanel().show(legion().getMemberInfo(playerId(c.member)));
        step(0.5);
        // Goes through the stage, as a check box does not change on the plain tap used for
        // buttons.
        if (c.tap) tapOn(jobPanel().child("jobBox" + std::to_string(c.tap)));
        forgetSent();
        toasts.clear();
        tap(jobPanel().child("okBtn"));
        step(0.5);
        EXPECT_EQ(sent(220221), c.sentJob ? std::vector<std::string>{request(Value::map(
                                                {{"type", 1}, {"id", playerId(c.member)}, {"job", c.sentJob}}))}
                                          : std::vector<std::string>{});
        EXPECT_EQ(toasts, c.refused ? std::vector<std::string>{word(3009)} : std::vector<std::string>{});
        // The panel stays open after a refusal and after OK without a choice, so the player can
        // choose again.
        EXPECT_EQ(jobPanel().isVisible(), c.sentJob == 0) << "the panel closes once it sends";
        jobPanel().hide();
        step(0.5);
    }
}

// An open slot takes touches and shows the placeholder 3105; a closed one does neither and shows
// its own closed word. At level 8 three slots are open, and the fourth follows at 9.
TEST_F(LegionMemberPanelsTest, TheJobNamesOpenByLevelAndSendWhatChanged) {
    enter(7, LEGION);
    struct Case {
        int64_t level;
        std::vector<bool> open;
        std::vector<int> placeholders;
    } cases[] = {
        {1, {true, false, false, false}, {3105, 3002, 3003, 3004}},
        {3, {true, true, false, false}, {3105, 3105, 3003, 3004}},
        {8, {true, true, true, false}, {3105, 3105, 3105, 3004}},
        {9, {true, true, true, true}, {3105, 3105, 3105, 3105}},
    };
    // Null if the line or its edit box is missing, which the loop asserts before it uses the
    // entry.
    auto entry = [this](int slot) {
        return namePanel().child<engine::EditBox>("jobLinePanel" + std::to_string(slot) + "/inputPanel/editBox");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        becomes(7, c.level, {"先锋", "", "", ""});
        namePanel().show();
        step(0.5);
        for (int slot = 1; slot <= 4; ++slot) {
            ASSERT_NE(entry(slot), nullptr);
            EXPECT_EQ(entry(slot)->isTouchEnabled(), c.open[slot - 1]) << slot;
            EXPECT_EQ(entry(slot)->getPlaceHolder(), word(c.placeholders[slot - 1])) << slot;
            // The legion record gives each slot a count equal to its number.
            EXPECT_EQ(text(namePanel().getPanelRoot(), "jobLinePanel" + std::to_string(slot) + "/curNumTxt"),
                      std::to_string(slot));
        }
        EXPECT_EQ(entry(1)->getText(), "先锋");
        namePanel().hide();
        step(0.5);
    }

    // The loop ended at level 9, so all four entries are open here, and the store still has 先锋 as
    // its only name.
    namePanel().show();
    step(0.5);
    struct Edit {
        std::vector<std::string> entries;
        std::string sent;  // an empty list is not on the wire
    } edits[] = {
        {{"先锋", "", "", ""}, "{}"},
        {{"", "军师", "", ""}, R"({"infos":[{"index":1,"name":""},{"index":2,"name":"军师"}]})"},
    };
    // Each edit is measured against the store's names, not against the edit before. No answer is
    // delivered, so 先锋 stays the base: the second edit clears slot 1 and names slot 2, and just
    // those two are sent.
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.sent);
        // All four entries are written each time, so nothing is left over from the edit before.
        for (int slot = 1; slot <= 4; ++slot) entry(slot)->setText(e.entries[slot - 1]);
        forgetSent();
        tap(namePanel().child("okBtn"));
        step(0.5);
        // OK sends a request even when no name has changed.
        EXPECT_EQ(sent(220220), std::vector<std::string>{e.sent});
        EXPECT_TRUE(namePanel().isVisible()) << "the panel stays";
    }
    step(1);
    stage.render("LegionJobEditPanel");
}

// The card is redrawn only from a record of its own member. News of others, or his absence from a
// new legion record, leaves it as it was.
TEST_F(LegionMemberPanelsTest, TheCardFollowsItsMembersUpdatesUntilTheMemberIsGone) {
    enter(6, LEGION);
    openCard(4);  // 马休, a member: a deputy may remove him
    ASSERT_TRUE(on("kickBtn"));
    // The server tells of 马休 again, now a deputy: the record is replaced.
    Value deputy = memberRecord({5, "马休", 6, 5});
    // The answer carries the full member record, and its id decides whether it replaces a member
    // or adds one.
    reply(220203, Value::map({{"rs", 0}, {"type", 1}, {"memberInfo", deputy}}));
    step(0.5);
    EXPECT_EQ(text(card().getPanelRoot(), "jobTxt"), word(3136));
    // A deputy can't remove another deputy, so the button that was open a moment ago must close
    // without the card being opened again.
    EXPECT_FALSE(on("kickBtn")) << "the controls are decided again";

    // A new legion record without him, then a newcomer: the tab loses him, the card stays as it was.
    members.pop_back();
    // 马休 was the last in the list, so the record goes out with the viewer and the three others.
    legionReply(6, 3, {"先锋", "", "", ""});
    // An unknown id is added as a new member. Place 6 puts the newcomer at the end of the list.
    reply(220203, Value::map({{"rs", 0}, {"type", 1}, {"memberInfo", memberRecord({6, "新人", 5, 6})}}));
    step(0.5);
    std::vector<std::string> names;
    for (engine::Widget* row : rows()) names.push_back(text(row, "nameTxt"));
    EXPECT_EQ(names, (std::vector<std::string>{"马超", "马岱", "庞德", "赵云", "新人"}));
    EXPECT_TRUE(card().isVisible());
    // Still the last record the card had of him, with the deputy's word from the update and not
    // the job he began with.
    EXPECT_EQ(text(card().getPanelRoot(), "nameTxt"), "马休");
    EXPECT_EQ(text(card().getPanelRoot(), "jobTxt"), word(3136));
}

}  // namespace
}  // namespace entrytest
