// The role-creation panel: the name rule, the sex choices with the random
// name of the chosen sex, the centred name box and the two figures.
#include "modules/createRole/panel/CreateRolePanel.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "modules/createRole/CreateRoleModule.h"
#include "modules/createRole/view/CreateRoleView.h"
#include "modules/createRole/view/NameLibrary.h"
#include "modules/createRole/view/RoleNameRule.h"
#include "support/NodeBounds.h"

namespace entrytest {
namespace {

using engine::Value;
using game::CreateRolePanel;

// start() has to run first in a test on this fixture: panel() looks the module up by name at each
// call and dereferences what it finds, so the other helpers need an open screen. Inputs go in
// through taps or setters, and results are read back from the panel's nodes or from the recorded
// requests.
struct CreateRolePanelTest : EntryFixture {
    CreateRolePanel& panel() {
        auto* module =
            dynamic_cast<game::CreateRoleModule*>(state()->getModule("CreateRoleModule"));
        return *module->getCreateRoleView()->getCreateRolePanel();
    }
    std::string name() { return panel().getNameBox()->getText(); }
    // A card has two pictures, and it counts as selected when selectImg is visible and noSelectImg
    // is hidden. A card that shows both, or neither, gives false.
    bool looksSelected(int sex) {
        const std::string choice = "mainPanel/iconPanel" + std::to_string(sex);
        return panel().getChildByName(choice + "/selectImg")->isVisible() &&
               !panel().getChildByName(choice + "/noSelectImg")->isVisible();
    }
    // Holds the payload of each create request in the order sent, so its size also shows that a
    // refused press sent nothing.
    std::vector<Value> requests;
    void start() {
        enterScreens();
        open("CreateRoleModule");
        // ASSERT_NE returns from the function it stands in, which is why start() has to stay void.
        // It also guards the next statement, which dereferences the module.
        ASSERT_NE(state()->getModule("CreateRoleModule"), nullptr);
        panel().getView().addEventListener(
            "create_role_req",
            engine::Callback::lambda([this](const Value& r) { requests.push_back(r); }));
    }
    // Tells whether the name is one surname followed by exactly one given name of the lists. A
    // surname that fits but leaves an unknown rest doesn't end the search, as one surname may
    // begin another: with surnames A and AB, the name ABC is tried as A + BC and then as AB + C.
    static bool isNameOf(const std::string& name, std::span<const std::string_view> surnames,
                         std::span<const std::string_view> given) {
        for (std::string_view s : surnames) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // prefix test that doesn't scan the rest of the name.
            if (name.rfind(s, 0) != 0) continue;
            for (std::string_view g : given) {
                // size() and substr() both count bytes, so the cut falls right behind the surname
                // even though its characters take several bytes each.
                if (name.substr(s.size()) == g) return true;
            }
        }
        return false;
    }
};

// An empty name has its own refusal, 204, while a bad width and a forbidden sign share 205. The
// value 0 means accepted.
TEST(RoleNameRuleTest, NamesOfWidthFourToTwelveWithoutTheThreeSignsPass) {
    struct Case {
        const char* name;
        int refusal;
    };
    // The limits are tested from both sides: widths 3 and 4 at the bottom, 12 and 13 or 14 at the
    // top. The names with #, & or a space have width 5, well inside the limits, so their 205 can
    // come from the sign alone.
    const Case cases[] = {
        {"", 204},
        {"abc", 205},         // width 3
        {"abcd", 0},          // width 4
        {"张三", 0},          // two wide characters: 4
        {"张a", 205},         // 3
        {"é", 0},             // a two-byte character counts 4
        {"一二三四五六", 0},  // 12
        {"一二三四五六七", 205},
        {"abcdefghijkl", 0},
        {"abcdefghijklm", 205},
        {"#abcd", 205},
        {"ab&cd", 205},
        {"abcd ", 205},
        {"张 三", 205},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::RoleNameRule::check(c.name), c.refusal);
    }
}

// The position is half of the room left beside the text, less 5. For two wide characters in a host
// of 280, the text takes 60, so x is (280 - 60) / 2 - 5 = 105.
TEST(RoleNameRuleTest, TheNameBoxIsCentredByThirtyPointsAWideCharacterAndFifteenANarrowOne) {
    struct Case {
        const char* text;
        double hostWidth;
        double x;
    };
    // Two narrow characters weigh as much as one wide one, so the first two rows give the same
    // 105. An empty text is measured by the placeholder's five wide and three narrow characters:
    // 150 + 45 = 195, and x is 85 / 2 - 5 = 37.5.
    const Case cases[] = {
        {"张三", 280, (280 - 60) / 2.0 - 5},
        {"ab张", 280, (280 - 60) / 2.0 - 5},
        {"abcdef", 300, (300 - 90) / 2.0 - 5},
        {"", 280, (280 - 5 * 30 - 3 * 15) / 2.0 - 5},  // the placeholder "请输入2-6个字"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(game::RoleNameRule::boxX(c.text, c.hostWidth), c.x);
    }
}

TEST_F(CreateRolePanelTest, ItOpensWithAMaleRandomNameCentredAndBothFiguresPlaying) {
    start();
    EXPECT_EQ(panel().getSex(), 1);
    EXPECT_TRUE(looksSelected(1));
    EXPECT_FALSE(looksSelected(2));
    // The name is random, so the test checks that it can be built from the male lists instead of
    // expecting a fixed one.
    EXPECT_TRUE(isNameOf(name(), game::NameLibrary::manSurname, game::NameLibrary::manName))
        << name();
    engine::EditBox* box = panel().getNameBox();
    EXPECT_EQ(box->getMaxLength(), 6u);
    EXPECT_EQ(box->getFontSize(), 26);
    EXPECT_EQ(box->getPlaceHolder(), "请输入2-6个字");
    // The expected position is computed from the name now in the box, since its width changes with
    // the random draw.
    EXPECT_DOUBLE_EQ(
        box->getPositionX(),
        game::RoleNameRule::boxX(
            name(), panel().getChildByName("mainPanel/inputPanel")->getContentSize().width));
    // Looks under selectImg for both sexes, so the figure of the card not chosen at the start must
    // exist and play there too, although that picture is hidden.
    for (int sex = 1; sex <= 2; ++sex) {
        engine::Node* container = panel().getChildByName(
            "mainPanel/iconPanel" + std::to_string(sex) + "/selectImg/iconContainer");
        ASSERT_EQ(container->getChildren().size(), 1u) << sex;
        auto* model =
            dynamic_cast<engine::SkeletonAnimation*>(container->getChildren().front().get());
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->getCurrentAnimationName(), "animation");
    }
    step(0.5);
    stage.render("CreateRolePanel");
}

TEST_F(CreateRolePanelTest, SwitchingSexKeepsTheNameAndTheRandomNameThenComesFromTheFemaleLists) {
    start();
    // A fixed name takes the place of the random one, so that a change made by switching the sex
    // would show.
    panel().getNameBox()->setText("张三");
    tap(panel().getChildByName("mainPanel/iconPanel2"));
    EXPECT_EQ(panel().getSex(), 2);
    EXPECT_TRUE(looksSelected(2));
    EXPECT_FALSE(looksSelected(1));
    EXPECT_EQ(name(), "张三");
    tap(panel().getChildByName("mainPanel/iconPanel2"));  // the current choice: nothing
    EXPECT_EQ(panel().getSex(), 2);
    EXPECT_TRUE(looksSelected(2));
    EXPECT_EQ(name(), "张三");
    // The draw is repeated because a single name from the male lists could pass by chance if the
    // lists of the two sexes overlap.
    for (int i = 0; i < 10; ++i) {
        tap(panel().getChildByName("mainPanel/randomBtn"));
        EXPECT_TRUE(isNameOf(name(), game::NameLibrary::womanSurname, game::NameLibrary::womanName))
            << name();
    }
    tap(panel().getChildByName("mainPanel/createBtn"));
    // A count of one also shows that the taps on the card and on the random button sent no request
    // of their own.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["sex"].asInt(), 2);
    EXPECT_EQ(requests[0]["name"].asText(), name());
}

TEST_F(CreateRolePanelTest, ARefusedNameShowsItsToastSendsNothingAndKeepsTheScreen) {
    start();
    // "ab c" has width 4, which the rule accepts, so it is the space that gets it refused.
    const std::pair<const char*, const char*> cases[] = {
        {"", "请输入角色名称"},
        {"ab c", "输入角色名称非法，请重新输入！"},
    };
    for (const auto& [typed, toast] : cases) {
        SCOPED_TRACE(typed);
        panel().getNameBox()->setText(typed);
        tap(panel().getChildByName("mainPanel/createBtn"));
        EXPECT_TRUE(onLayer("popLayer", toast));
        // The list isn't cleared between the cases, so it must stay empty over both of them.
        EXPECT_TRUE(requests.empty());
        EXPECT_EQ(name(), typed);
        // Puts 2.5 seconds between the cases, so that the second toast isn't asked for right after
        // the first.
        step(2.5);
    }
}

// Before either card is tapped both figures are seen: the unchosen card
// shows its own figure, dimmed and still, and a tap swaps the looks.
TEST_F(CreateRolePanelTest, TheUnchosenCardShowsItsFigureDimmed) {
    start();
    // Sex 1 is already chosen when the panel opens, so the first pass selects the current choice
    // again and the second one really switches.
    for (int chosen : {1, 2}) {
        SCOPED_TRACE(chosen);
        panel().selectSex(chosen);
        // Maps 1 to 2 and 2 to 1.
        const int other = 3 - chosen;
        engine::Node* card = panel().getChildByName("mainPanel/iconPanel" + std::to_string(other) + "/noSelectImg");
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->isVisible());
        // This container belongs to noSelectImg and is a different node from the one under
        // selectImg, so each look of a card holds a figure of its own.
        engine::Node* container = card->getChildByName("iconContainer");
        ASSERT_NE(container, nullptr) << "the unchosen card has room for its figure";
        ASSERT_EQ(container->getChildren().size(), 1u);
        auto* figure = dynamic_cast<engine::SkeletonAnimation*>(container->getChildren().front().get());
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getColor(), game::CreateRolePanel::UNCHOSEN_TINT);
    }
}

// The buttons carry their captions, and the random button's dice stands
// beside its caption, inside the button.
TEST_F(CreateRolePanelTest, TheButtonsCaptionsAreSetAndTheDiceStandsBesideItsCaption) {
    start();
    auto* random = panel().child<engine::Button>("mainPanel/randomBtn");
    auto* create = panel().child<engine::Button>("mainPanel/createBtn");
    ASSERT_NE(random, nullptr);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(random->getTitleText(), "随机");
    EXPECT_EQ(create->getTitleText(), "创建角色");
    engine::Node* dice = random->getChildByName("diceImg");
    ASSERT_NE(dice, nullptr) << "the dice is a picture of its own on the button";
    // The boxes are compared in world coordinates, as the dice is a child of the button and its
    // own position is relative to it. Being apart isn't enough: the last two checks also keep the
    // dice and the caption from sticking out of the button.
    EXPECT_TRUE(testsupport::apart(testsupport::worldBox(*dice), testsupport::titleBox(*random)));
    EXPECT_TRUE(testsupport::inside(testsupport::worldBox(*dice), testsupport::worldBox(*random)));
    EXPECT_TRUE(testsupport::inside(testsupport::titleBox(*random), testsupport::worldBox(*random)));
}

}  // namespace
}  // namespace entrytest
