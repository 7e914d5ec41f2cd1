// Star rows, soldier slots and image paths of ComponentUtils.
#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/ComponentUtils.h"
#include "component/UISkin.h"
#include "engine/anim/TimelineEffect.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace {

using component::ComponentUtils;
using engine::Value;

// Serves one table as JSON and nullopt for any other name. Each row has five values for four
// columns: the leading one repeats the ID, so 101 stands twice before the name.
game::ConfigTableSource slotTables() {
    return [](std::string_view name) -> std::optional<std::string> {
        if (name == "ArmKindsConfig")
            return R"({"columns": ["ID", "name", "color", "type"], "rows": [
                [101, 101, "步兵", 2, 1], [203, 203, "骑兵", 4, 2]]})";
        return std::nullopt;
    };
}

// Builds the SoldierSlotTest layout under the running scene and points slot at its root widget for
// the slot. The pointer doesn't own anything, so it is good only while skin is; the destructor
// finalizes skin after each test.
class ComponentUtilsSlotTest : public frameworktest::UiKitFixture {
protected:
    ComponentUtilsSlotTest() {
        skin.setParent(stage.director.getRunningScene());
        slot = skin.getChildByName("slot");
    }
    ~ComponentUtilsSlotTest() override { skin.finalize(); }
    void update(const ComponentUtils::SoldierSlot& s) {
        ComponentUtils::updateSoliderPos(slotServices, slot, s);
    }
    // Leaves every other option at its default, so a test sets just the one it is about. An absent
    // type or count differs from zero, which is why both are optional.
    static ComponentUtils::SoldierSlot soldier(std::optional<int64_t> type,
                                               std::optional<int64_t> count, int mode = 1) {
        ComponentUtils::SoldierSlot s;
        s.soldierType = type;
        s.count = count;
        s.mode = mode;
        return s;
    }
    // Paths start at the slot, so "infoImg/name" is the name widget inside the info plate.
    engine::Widget* at(const std::string& path) const {
        return engine::findWidgetByPath(slot, path);
    }
    // The path must lead to a Text, since the result of the cast is used unchecked.
    std::string text(const std::string& path) const {
        return dynamic_cast<engine::Text*>(at(path))->getString();
    }
    std::string picture() const { return dynamic_cast<engine::ImageView*>(at("dot"))->getImage().name; }
    // Gives the path recorded on the node as a property, whereas picture() gives the name of the
    // image that the dot itself holds.
    static std::string url(const engine::Node* node) {
        return node->getProperty(game::TextureManager::URL_PROPERTY).asText();
    }

    game::ConfigDataManager tables{slotTables()};
    // Initialised from tables, so it has to be declared after it: members are built in the order
    // of their declaration.
    component::UiServices slotServices{reader,      textures,     timers,       *utils,
                                       stage.files, audio,        filterWords,  tables,
                                       random,      *spineModels, *spineEffects};
    component::UISkin skin{reader, "SoldierSlotTest"};
    engine::Widget* slot = nullptr;
};

TEST_F(ComponentUtilsSlotTest, ASlotShowsItsTroopAndShiftsOnceAndReloadsOnlyForANewType) {
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(dynamic_cast<engine::TextAtlas*>(at("AtlasLabel")), nullptr);
    ComponentUtils::SoldierSlot first = soldier(101, 30);
    first.slotText = "3";
    update(first);
    // These positions already include the shifts made by the first update. The same numbers are
    // expected again after the second one, so a shift applied on every update would fail there.
    EXPECT_EQ(at("dot")->getPosition(), (engine::Vec2{70, 100}));
    EXPECT_EQ(at("AtlasLabel")->getPositionX(), 66);
    EXPECT_EQ(at("infoImg")->getPositionX(), 73);
    EXPECT_TRUE(at("dot")->isVisible());
    EXPECT_FALSE(at("AtlasLabel")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::TextAtlas*>(at("AtlasLabel"))->getString(), "3");
    EXPECT_EQ(at("dot")->getAnchorPoint(), (engine::Vec2{0.5, 0.42}));
    EXPECT_EQ(picture(), "images/barrackIcon/101.png");
    EXPECT_EQ(at("dot")->getProperty("url"), Value(101)) << "the soldier type whose images are loaded";
    EXPECT_EQ(text("infoImg/name"), "步兵");
    EXPECT_EQ(text("infoImg/count"), "30");
    EXPECT_EQ(url(at("infoImg/Image_94")), "images/gui/Txt_1.png");
    EXPECT_EQ(slot->getProperty("isShowPuppet"), Value(true));
    EXPECT_EQ(slot->getProperty("modeId"), Value(101));
    EXPECT_EQ(slot->getProperty("num"), Value(30));
    stage.render("ComponentUtils-soldier-slot");

    // A marker image set by hand shows whether update() loads again. The type is still 101 on the
    // next call, so the marker stays while the count goes from 30 to 12; type 203 later replaces
    // it.
    dynamic_cast<engine::ImageView*>(at("dot"))->loadTexture({"not reloaded", engine::ImageSourceType::Frame});
    update(soldier(101, 12));
    EXPECT_EQ(text("infoImg/count"), "12");
    EXPECT_EQ(picture(), "not reloaded");
    EXPECT_EQ(at("dot")->getPosition(), (engine::Vec2{70, 100})) << "the shifts come once";
    EXPECT_EQ(at("infoImg")->getPositionX(), 73);

    ComponentUtils::SoldierSlot newStyle = soldier(203, 5);
    newStyle.newStyle = true;
    update(newStyle);
    EXPECT_EQ(picture(), "images/barrackIcon/203.png");
    EXPECT_FALSE(at("infoImg/name")->isVisible());
    EXPECT_EQ(url(at("infoImg/Image_94")), "images/guiNew/Icon_bg_level2.png");
    EXPECT_EQ(url(at("infoImg/typeLVImg")), "images/guiNew/Icon_level3.png");
}

// A slot is empty when the type is 0 or absent, or when the count is 0. An absent count is not an
// empty slot: the troop shows, with a blank count text and num set to 0. An empty slot shows its
// number in mode 1 but not in mode 2.
TEST_F(ComponentUtilsSlotTest, EmptySlotsAndAnAbsentCount) {
    struct Case {
        std::optional<int64_t> type, count;
        int mode;
        bool troop, slotNumber;
        std::string count_text;
    } cases[] = {
        {0, 5, 1, false, true, ""},
        {101, 0, 1, false, true, ""},
        {101, 0, 2, false, false, ""},
        {std::nullopt, 5, 1, false, true, ""},
        {101, std::nullopt, 1, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.type.value_or(-1) << " x" << c.count.value_or(-1) << " mode " << c.mode);
        // Hidden before each case, so that a visible label can come only from this update and not
        // from the case before.
        at("AtlasLabel")->setVisible(false);
        update(soldier(c.type, c.count, c.mode));
        EXPECT_EQ(at("dot")->isVisible(), c.troop);
        EXPECT_EQ(at("infoImg")->isVisible(), c.troop);
        EXPECT_EQ(at("AtlasLabel")->isVisible(), c.slotNumber);
        EXPECT_EQ(slot->getProperty("isShowPuppet"), Value(c.troop));
        if (c.troop) {
            EXPECT_EQ(text("infoImg/count"), "");
            EXPECT_EQ(slot->getProperty("num"), Value(0));
        }
    }
}

TEST_F(ComponentUtilsSlotTest, TheInfoSwitchAndTheSlideIn) {
    ComponentUtils::SoldierSlot s = soldier(101, 4);
    s.showInfo = false;
    update(s);
    EXPECT_FALSE(at("infoImg")->isVisible());
    EXPECT_FALSE(at("suoImg")->isVisible());
    // With no value set, the info plate is shown again, but the animated update delays it until
    // the dot has arrived.
    s.showInfo.reset();
    s.animate = true;
    update(s);
    EXPECT_EQ(at("dot")->getPositionX(), 40) << "30 px left of its place";
    EXPECT_FALSE(at("infoImg")->isVisible());
    // The slide covers 30 px, from 40 to 70, within this step. Only then does the plate appear,
    // and the next step leaves time for its fade to reach full opacity.
    stepMs(210);
    EXPECT_EQ(at("dot")->getPositionX(), 70);
    EXPECT_TRUE(at("infoImg")->isVisible());
    stepMs(210);
    EXPECT_EQ(at("infoImg")->getOpacity(), 255);
    // The effect is looked for among the direct children of the plate, by type, as it is not
    // reached by a path here.
    bool effect = false;
    for (const auto& child : at("infoImg")->getChildren())
        effect = effect || dynamic_cast<engine::TimelineEffect*>(child.get()) != nullptr;
    EXPECT_TRUE(effect) << "rpg-buzheng on the plate";
}

TEST_F(ComponentUtilsSlotTest, StarRows) {
    // Owns the images, because stars holds plain pointers in the form renderStar() takes.
    std::vector<engine::RefPtr<engine::ImageView>> held;
    std::vector<engine::ImageView*> stars;
    for (int i = 0; i < 5; ++i) {
        held.push_back(engine::ImageView::create());
        stars.push_back(held.back().get());
    }
    const std::string lit = "images/guiNew/Icon_star01.png", dim = "images/guiNew/Icon_star00.png";
    // Stars below count are lit, and those from count up to maxCount are dim, or hidden if no dim
    // image is given. Stars past maxCount are hidden: count 3 with maxCount 4 gives three lit, one
    // dim and the fifth hidden.
    struct Case {
        int count;
        std::string dim;
        int maxCount;
        std::string looks;  // per star: L lit, D dim, - hidden, ? untouched
    } cases[] = {
        {3, dim, 5, "LLLDD"}, {3, "", 5, "LLL--"}, {3, dim, 4, "LLLD-"},
        {5, dim, 5, "LLLLL"}, {0, "", 5, "-----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looks);
        // Puts every star back to visible with a marker path, so nothing left by the previous case
        // can pass for a result of this one.
        for (auto* star : stars) {
            star->setVisible(true);
            star->setProperty(game::TextureManager::URL_PROPERTY, "?");
        }
        ComponentUtils::renderStar(services, stars, c.count, lit, c.dim, c.maxCount);
        std::string looks;
        for (auto* star : stars) {
            const std::string u = url(star);
            // Visibility is tested first, since the path recorded on a hidden star doesn't matter.
            looks += !star->isVisible() ? '-' : u == lit ? 'L' : u == dim ? 'D' : '?';
        }
        EXPECT_EQ(looks, c.looks);
    }
    std::vector<engine::Widget*> widgets(stars.begin(), stars.end());
    ComponentUtils::adjustStarPos(227, widgets, 5);
    // The width is cut into one part more than there are stars: 227 / 6 = 37.83, and star i stands
    // at (i + 1) times that, so the row keeps a margin at both ends.
    const double expected[] = {37.83, 75.67, 113.5, 151.33, 189.17};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(widgets[i]->getPositionX(), expected[i], 0.01);
    // The last argument lays the stars out along y instead: 100 / (3 + 1) = 25 for the first.
    ComponentUtils::adjustStarPos(100, widgets, 3, true);
    EXPECT_EQ(widgets[0]->getPositionY(), 25);
}

TEST_F(ComponentUtilsSlotTest, ImagePaths) {
    // The building number is padded to two digits, but the res form takes it as it is.
    EXPECT_EQ(ComponentUtils::getWorldBuildingUrl(3), "images/map/building03.png");
    EXPECT_EQ(ComponentUtils::getWorldBuildingUrl(3, true), "images/map/res3.png");
    // With no large portrait to be found, heroes 8 and 101 get their own mini picture, while 205
    // falls back to 101 and 7 to 1.
    struct Case {
        int64_t hero;
        std::string withoutBig;
    } cases[] = {{8, "images/heroPortraitMini/8.png"},
                 {101, "images/heroPortraitMini/101.png"},
                 {205, "images/heroPortraitMini/101.png"},
                 {7, "images/heroPortraitMini/1.png"}};
    // Has none of the fixture's search paths, so the large portrait of 205 isn't found through it,
    // though stage.files finds it below.
    engine::FileUtils bare;
    for (const Case& c : cases)
        EXPECT_EQ(ComponentUtils::getHeroPortraitUrl(bare, c.hero), c.withoutBig) << c.hero;
    // The generated atlas pages stand on the fixture's search path.
    EXPECT_EQ(ComponentUtils::getHeroPortraitUrl(stage.files, 205), "images/heroPortrait/205.png");
    EXPECT_EQ(ComponentUtils::getHeroPortraitUrl(stage.files, 8), "images/heroPortraitMini/8.png");
}

TEST_F(ComponentUtilsSlotTest, TheActorRowBackgroundComesBack30msAfterAChangeOfType) {
    auto row = engine::ImageView::create();
    stage.director.getRunningScene()->addChild(row);
    // A first type counts as a change: the row is hidden at once and returns with its new
    // background after the delay. A repeated type takes neither step, so the row doesn't blink.
    ComponentUtils::onUpdateLvItem(services, row.get(), 2);
    EXPECT_FALSE(row->isVisible());
    stepMs(30);
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(url(row.get()), "images/guiNew/LvItem_self.png");
    ComponentUtils::onUpdateLvItem(services, row.get(), 2);
    EXPECT_TRUE(row->isVisible()) << "the same type changes nothing";
    ComponentUtils::onUpdateLvItem(services, row.get(), 1);
    stepMs(30);
    EXPECT_EQ(url(row.get()), "images/guiNew/LvItem_other.png");
    row->removeFromParent();
}

}  // namespace
