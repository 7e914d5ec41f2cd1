// The special-item screen: the checks before a name or a notice goes out
// (the name width, the player's own name, the empty notice), the notice
// sent as typed through the word filter with the screen closing at once,
// the answers to a rename and to a locate, and the input of one kind only.
#include "modules/especialGoodsUse/EspecialGoodsUseModule.h"

#include <gtest/gtest.h>

#include "EspecialFixture.h"
#include "engine/ui/Button.h"
#include "framework/utils/StringUtils.h"

namespace entrytest {
namespace {

using engine::Value;

struct EspecialGoodsUseTest : EspecialFixture {
    std::string preview() {
        auto* label = dynamic_cast<engine::Text*>(input().getChildByName("Panel_1/memoTxt"));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(EspecialGoodsUseTest, ANameGoesOutOnlyWithinItsWidthAndNeverAsTheOwnNameOfATarget) {
    struct Case {
        int64_t kind;
        const char* typed;
        int toast;  // 0: sent
    };
    // The rows sit on both sides of the rule: for kind 0 three letters are refused and four pass,
    // six Chinese characters pass and seven do not. Kind 3 takes a single letter but refuses the
    // player's own name with 4032; with a leading space the same name goes out, so the match is on
    // the exact text.
    const Case cases[] = {
        {0, "abc", 110},
        {0, "abcd", 0},
        {0, "六个中文字符", 0},
        {0, "七个中文字符串", 110},
        {1, "a中文b", 0},
        {2, "ab", 110},
        {3, "a", 0},
        {3, "赵云", 4032},
        {3, " 赵云", 0},
    };
    enter();
    // Refusals keep the screen open for the next case.
    gameServer.answer(9, 90004, Value::map({{"rs", -1}}));
    // Kind 2 goes out as 80006 and the other kinds as 90004, so both commands need a scripted
    // refusal.
    gameServer.answer(8, 80006, Value::map({{"rs", -9}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " kind " + std::to_string(c.kind));
        toasts.clear();
        // The server's record grows over the whole loop; the count taken here marks where this
        // case's messages begin.
        const std::size_t before = gameServer.received().size();
        openEspecial(3351, c.kind);
        type(c.typed);
        confirm();
        step(0.25);
        std::vector<std::string> sentNow;
        const auto all = gameServer.received();

        // Opening the screen sends a 20400 of its own, skipped here so that the list holds what
        // the confirm sent.
        for (std::size_t i = before; i < all.size(); ++i)
            if (all[i].first.cmdId != 20400) sentNow.push_back(all[i].second.toJson());
        const uint32_t cmd = c.kind == 2 ? 80006 : 90004;
        // Comparing JSON text covers the whole payload: a trimmed space or an extra field fails as
        // surely as a wrong name.
        const std::string record =
            Value::map({{"typeId", 3351}, {"name", std::string(c.typed)}}).toJson();
        EXPECT_EQ(sentNow, c.toast ? std::vector<std::string>{} : std::vector<std::string>{record})
            << cmd;
        // Toasts other than the two refusals under test are dropped, so one raised by the scripted
        // reply cannot upset the comparison.
        std::erase_if(toasts,
                      [](const std::string& t) { return t != word(110) && t != word(4032); });
        EXPECT_EQ(toasts,
                  c.toast ? std::vector<std::string>{word(c.toast)} : std::vector<std::string>{});
        EXPECT_TRUE(shown()) << "the screen waits for the reply";
    }
}

TEST_F(EspecialGoodsUseTest, ANoticeGoesOutAsTypedThroughTheFilterAndTheScreenClosesAtOnce) {
    enter();
    openEspecial(3381, 4);
    // Nothing has been typed yet, so this confirm takes the refusal path.
    confirm();
    EXPECT_EQ(toasts, std::vector<std::string>{word(40201)});
    EXPECT_EQ(sent(90006), std::vector<std::string>{});
    EXPECT_TRUE(shown());

    // Longer than a preview line: the preview wraps, the notice does not.
    const std::string typed = "全军听令明日辰时集结于城下有人用外挂者严惩不贷";
    type(typed);
    const std::string filtered = "全军听令明日辰时集结于城下有人用**者严惩不贷";
    EXPECT_EQ(preview(), framework::StringUtils::getStringAddBackEnter(filtered, 20));
    // Guards the sample itself: were its 23 characters too few to wrap, the check above would pass
    // without a line break being tested.
    EXPECT_NE(preview(), filtered);
    confirm();
    // Masking reaches the message and wrapping does not: 外挂 arrives as **, without the breaks put
    // in for the label. The exact list also proves that the empty confirm sent nothing.
    EXPECT_EQ(sent(90006), std::vector<std::string>{
                               Value::map({{"typeId", 3381}, {"mess", filtered}}).toJson()});
    EXPECT_FALSE(shown());
}

TEST_F(EspecialGoodsUseTest, ARenameClosesOnSuccessAndStaysOnARefusal) {
    struct Case {
        int rs;
        bool closes;
        int toast;
    };
    enter();
    // The replies are pushed with no confirm before them, so the reply handling is tested alone. A
    // toast of 0 means that no toast is checked, not that none may appear.
    for (const Case c : {Case{-9, false, 4017}, Case{-1, false, 0}, Case{0, true, 0}}) {
        SCOPED_TRACE(c.rs);
        openEspecial(3351, 0);
        toasts.clear();
        gameServer.push(9, 90004, Value::map({{"rs", c.rs}}));
        step(0.5);
        EXPECT_EQ(shown(), !c.closes);
        if (c.toast) {
            EXPECT_EQ(std::count(toasts.begin(), toasts.end(), word(c.toast)), 1);
        }
    }
}

TEST_F(EspecialGoodsUseTest, ALocateOpensTheMapOnlyWhereThePlayerWasFound) {
    struct Case {
        int rs;
        std::vector<std::string> notes;
        int toast;
        bool stays;
    };
    // Every reply carries x 120 and y 45, yet only rs 0 passes them on, as tileX and tileY. The
    // notes are compared in order, so the close must follow the opening of the map.
    const std::vector<Case> cases = {
        {0,
         {R"(watch {"tileX":120,"tileY":45})",
          R"(open {"moduleName":"MapModule","extraMsg":{"tileX":120,"tileY":45}})",
          R"(close {"moduleName":"EspecialGoodsUseModule"})"},
         0,
         false},
        {5, {R"(close {"moduleName":"EspecialGoodsUseModule"})"}, 4016, false},
        {-9, {}, 4017, true},
        {-3, {R"(close {"moduleName":"EspecialGoodsUseModule"})"}, 0, false},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rs);
        openEspecial(3341, 2);
        auto* search = dynamic_cast<engine::Button*>(input().getChildByName("Panel_1/Button_4"));
        EXPECT_EQ(search->getTitleText(), word(109));
        EXPECT_TRUE(input().getChildByName("Panel_1/Button_2")->isVisible());
        // Cleared after the opening, so that what is compared below comes from the pushed reply.
        notes.clear();
        toasts.clear();
        gameServer.push(8, 80006, Value::map({{"rs", c.rs}, {"x", 120}, {"y", 45}}));
        step(0.5);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(shown(), c.stays);
        if (c.toast) {
            EXPECT_EQ(std::count(toasts.begin(), toasts.end(), word(c.toast)), 1);
        }
    }
}

TEST_F(EspecialGoodsUseTest, EachOpeningAsksForTheContactsAndBuildsOnlyTheInputOfItsKind) {
    enter();
    openEspecial(3351, 0);
    EXPECT_NE(input().getNameBox(), nullptr);
    EXPECT_EQ(input().getNoticeBox(), nullptr);
    // Opened over the kind 0 screen without closing it, so the old name box has to go as well as
    // the notice box be built.
    openEspecial(3381, 4);
    EXPECT_EQ(input().getNameBox(), nullptr);
    // An ASSERT, because the next line dereferences the box.
    ASSERT_NE(input().getNoticeBox(), nullptr);
    EXPECT_FALSE(input().getNoticeBox()->isVisible());
    EXPECT_EQ(input().getChildByName("Panel_1/Panel_13/editBox"), nullptr);
    EXPECT_EQ(preview(), word(4013));
    EXPECT_EQ(sent(20400), (std::vector<std::string>{"{}", "{}"}));
}

}  // namespace
}  // namespace entrytest
