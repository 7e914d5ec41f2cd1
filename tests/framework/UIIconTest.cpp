/*
 * Draws reward icons from records of a power, a type id and an optional count, and checks picture,
 * quality, texts, badge, delayed effect and the popup that a tap opens. An icon keeps the caller's
 * record and writes the name, description and color it finds back into it, so tests read results
 * from the record as well as from the nodes. That sharing also decides when an update counts as a
 * change. Icons in one test hang on a common container, which the case loops empty before each new
 * icon.
 */
#include "component/UIIcon.h"

#include <gtest/gtest.h>

#include "IconTables.h"
#include "UiKitFixture.h"
#include "component/IconPopups.h"
#include "component/UICCBLayer.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"

namespace {

using component::UIIcon;
using component::UIIconOptions;
using engine::Value;

// Stands in for the real popups and notes each request as its kind and id in one string, so a test
// sees both which popup was asked for and for what.
class RecordingPopups : public component::IconPopups {
public:
    void showSoldierInfo(framework::BasicPanel&, int64_t type) override {
        opened.push_back("soldier " + std::to_string(type));
    }
    void showHeroInfo(framework::BasicPanel&, int64_t id) override {
        opened.push_back("hero " + std::to_string(id));
    }
    void watchOrdnance(framework::BasicPanel&, const Value& r) override {
        opened.push_back("ordnance " + std::to_string(r["typeid"].asInt()));
    }
    void watchOrdnancePiece(framework::BasicPanel&, const Value& r) override {
        opened.push_back("piece " + std::to_string(r["typeid"].asInt()));
    }
    std::vector<std::string> opened;
};

// The smallest view that a panel can be built on; it adds nothing to its base.
class IconView : public framework::BasicView {
public:
    explicit IconView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "IconView") {}
};

class UIIconTest : public frameworktest::UiKitFixture {
protected:
    UIIconTest() { stage.director.getRunningScene()->addChild(container); }
    engine::RefPtr<UIIcon> icon(const Value& record, UIIconOptions options = {}) {
        return engine::make<UIIcon>(iconServices, container.get(), record, options);
    }
    // Without a count the record has no "num" entry at all, which is a different input from a
    // count of 0.
    static Value reward(int64_t power, int64_t typeId, std::optional<int64_t> num = std::nullopt) {
        Value r = Value::map({{"power", power}, {"typeid", typeId}});
        if (num) r.set("num", *num);
        return r;
    }

    // Must stay above iconServices, which is initialised from it.
    game::ConfigDataManager tables{frameworktest::iconTables()};
    component::UiServices iconServices{reader,      textures,     timers,       *utils,
                                       stage.files, audio,        filterWords,  tables,
                                       random,      *spineModels, *spineEffects};
    engine::RefPtr<engine::Widget> container = engine::Widget::create();
};

TEST_F(UIIconTest, ATapOpensThePopupOfThePowerAndThePanelsMark) {
    auto screen = engine::Node::create();
    stage.director.getRunningScene()->addChild(screen);
    auto view = engine::make<IconView>(screen);
    auto panel = engine::make<framework::BasicPanel>(*view, "IconPanel", Value(), screen.get());
    RecordingPopups popups;
    // The utilities are given a pointer to a local object, so it is taken back before the test
    // ends.
    utils->setIconPopups(&popups);
    struct Case {
        int64_t power, typeId;
        bool marked;
        // For 403 and 404 the panel's mark turns the tip into the part's own popup. For hero 22 it
        // is the reverse: the hero popup opens unmarked and the tip opens marked. Type 110 shows
        // the tip even without a mark.
        std::string opened;  // "tip" for the icon tip
    } cases[] = {
        {403, 3001, true, "ordnance 3001"}, {403, 3001, false, "tip"},
        {404, 302, true, "piece 302"},      {404, 302, false, "tip"},
        {409, 22, false, "hero 22"},        {409, 110, false, "tip"},  // an experience card
        {409, 22, true, "tip"},             {406, 101, false, "soldier 101"},
        {4062, 101, true, "soldier 101"},   {401, 4045, false, "tip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << "/" << c.typeId << " marked " << c.marked);
        container->removeAllChildren();
        popups.opened.clear();
        // An unmarked panel holds an empty Value here, not false.
        panel->enableTouch = c.marked ? Value(true) : Value();
        UIIconOptions options;
        options.panel = panel.get();
        auto shown = icon(reward(c.power, c.typeId, 1), options);
        shown->setPosition(200, 300);
        // The tip is recognised by one more child on the screen, so the number of children is
        // taken just before the tap.
        const std::size_t before = screen->getChildrenCount();
        stage.director.getTouchDispatcher().tap(centreOf(shown->getIconImg()));
        stepMs(10);
        const bool tip = screen->getChildrenCount() == before + 1;
        // An empty result means that neither a tip nor a popup came, which matches no case and so
        // fails with a readable difference.
        EXPECT_EQ(tip                     ? std::string("tip")
                  : popups.opened.empty() ? ""
                                          : popups.opened[0],
                  c.opened);
        if (tip) {
            // The tip has to be closed before the next case, or it would lie over the next icon
            // and spoil the child count.
            stage.director.getTouchDispatcher().tap({320, 480});
            stepMs(20);
            EXPECT_EQ(screen->getChildrenCount(), before) << "a tap closes the tip";
        }
        shown->finalize();
        stepMs(200);  // past the tap lock
    }
    utils->setIconPopups(nullptr);
    container->removeAllChildren();
    // The options are built in a lambda that is called on the spot, so that only the panel differs
    // from the defaults.
    auto soldier = icon(reward(406, 101, 1), [&] {
        UIIconOptions options;
        options.panel = panel.get();
        return options;
    }());
    log.clear();
    // The panel is there but no popups are set, so a soldier's tap must end in exactly one log
    // line instead of a call through a null pointer.
    component::ComponentUtils::touch(soldier->getIconImg(), engine::TouchEventType::Ended);
    EXPECT_EQ(log.count("图标弹窗未设置"), 1u);
    panel->finalize();
}

TEST_F(UIIconTest, EveryPowerDrawsItsPictureQualityNameAndDescription) {
    // The picture's number need not be the type id: piece 302 borrows the picture of part 3001,
    // and soldier 101 draws 10105, from one folder for 406 and another for 4062. A type without a
    // row gets picture 101, quality 1 and empty texts.
    struct Case {
        int64_t power, typeId;
        std::string image;
        int quality;
        std::string name, dec;
    } cases[] = {
        {401, 4045, "images/itemIcon/4045.png", 2, "加速1分钟", "减少1分钟"},
        {402, 1001, "images/generalSmall/1001.png", 5, "赵云", ""},
        {403, 3001, "images/partsIcon/3001.png", 2, "精铁战刀", "攻击"},
        {404, 302, "images/partsIcon/3001.png", 2, "战刀碎片", "合成战刀"},
        {405, 501, "images/counsellorIcon/501.png", 5, "诸葛亮", "卧龙"},
        {406, 101, "images/barrack2Icon/10105.png", 2, "步兵", "前排"},
        {407, 206, "images/resourceIcon/206.png", 2, "银两", "货币"},
        {409, 22, "images/heroIcon/22.png", 5, "关羽", "武圣"},
        {4060, 77, "images/building2Icon/1.png", 1, "官邸", ""},
        {4061, 1, "images/skillIcon/11.png", 1, "急行军", ""},
        {4062, 101, "images/barrackIcon/10105.png", 2, "步兵", "前排"},
        {4063, 12, "images/building2Icon/12.png", 1, "", ""},
        {4064, 3, "images/collection/3.png", 1, "", ""},
        {401, 9999, "images/itemIcon/101.png", 1, "", ""},  // a missing row: the fallback picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << "/" << c.typeId);
        container->removeAllChildren();
        // Kept in a variable because the icon fills in this very record, and the checks below read
        // the texts back from it.
        Value record = reward(c.power, c.typeId, 1);
        auto shown = icon(record);
        EXPECT_EQ(shown->getIconImg()->getProperty(game::TextureManager::URL_PROPERTY).asText(),
                  c.image);
        EXPECT_EQ(shown->getQuality(), c.quality);
        EXPECT_EQ(record["name"].asText(), c.name) << "written into the caller's record";
        EXPECT_EQ(record["dec"].asText(), c.dec);
        EXPECT_EQ(record["color"].asInt(), c.quality);
        EXPECT_EQ(shown->getAperture()->getImage().name,
                  "images/gui/Frame_prop_aperture_" + std::to_string(c.quality) + ".png");
        // Power 4062 is drawn bare: its aperture still gets the image for its quality but is
        // hidden, and the frame takes an empty picture.
        const bool bare = c.power == 4062;
        EXPECT_EQ(shown->getAperture()->isVisible(), !bare);
        EXPECT_EQ(shown->getFrame()->getImage().name,
                  bare ? "images/gui/none.png" : "images/gui/Frame_prop_1.png");
        shown->finalize();
    }
}

TEST_F(UIIconTest, OtherAndProductRecordsDrawFromThemselvesAndAnUnknownPowerIsLogged) {
    // The quality comes from the record's own color first, so 4 wins over the default 3. Without a
    // color the default applies, and without either it is 1.
    struct Case {
        Value record;
        std::optional<int> defaultQuality;
        std::string image;
        int quality;
    } cases[] = {
        {Value::map(
             {{"power", 666}, {"typeid", 5}, {"color", 4}, {"name", "令牌"}, {"dec", "稀有"}}),
         3, "images/otherIcon/5.png", 4},
        {Value::map({{"power", 666}, {"typeid", 5}}), 3, "images/otherIcon/5.png", 3},
        {Value::map({{"power", 6666}, {"typeid", 8}, {"name", "礼包"}}), std::nullopt,
         "images/productIcon/8.png", 1},
        {Value::map({{"power", 12345}, {"typeid", 4045}}), std::nullopt, "images/itemIcon/0.png",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        container->removeAllChildren();
        log.clear();
        UIIconOptions options;
        options.defaultQuality = c.defaultQuality;
        // The icon writes into its record, so it gets a clone; the case's own record has to stay
        // untouched for the name comparison below.
        Value record = c.record.clone();
        auto shown = icon(record, options);
        EXPECT_EQ(shown->getIconImg()->getProperty(game::TextureManager::URL_PROPERTY).asText(),
                  c.image);
        EXPECT_EQ(shown->getQuality(), c.quality);
        EXPECT_EQ(record["name"].asText(), c.record["name"].asText());
        // Comparing two truth values checks both directions: the line must appear for 12345 and
        // must not appear for the other records.
        EXPECT_EQ(log.has("--------出现未知的power值：12345-----------"),
                  c.record["power"].asInt() == 12345);
    }
}

TEST_F(UIIconTest, TheCountRulesAndTheBadge) {
    // A plain count of 1 shows nothing, and 1500 is shortened to 1.5K. Types with a caption keep
    // it even for 1, such as "12H", and append larger counts as "12H*3". Hiding the count clears a
    // plain text, but a piece's caption is still written to the hidden label. A raw count changes
    // the rules: 0 lets a count of 0 or 1 be written, and false gives the full 1500.
    struct Case {
        int64_t power, typeId;
        std::optional<int64_t> num;
        bool showCount;
        std::optional<Value> rawCount;
        std::string text;
        bool badge;
    } cases[] = {
        {401, 4045, 1, true, {}, "", false},
        {401, 4045, 2, true, {}, "2", true},
        {401, 4045, 1500, true, {}, "1.5K", true},
        {401, 4045, std::nullopt, true, {}, "", false},
        {401, 3073, 1, true, {}, "12H", true},
        {401, 3073, 3, true, {}, "12H*3", true},
        {401, 4045, 5, false, {}, "", false},
        {404, 302, 1, true, {}, "碎", true},
        {404, 302, 4, true, {}, "碎*4", true},
        {404, 302, 4, false, {}, "碎*4", false},
        {404, 301, 4, true, {}, "4", true},
        {404, 301, 1, true, {}, "", false},
        {404, 303, 4, true, {}, "4", true},
        {401, 4045, 0, true, Value(0), "0", true},
        {401, 4045, 1, true, Value(0), "1", false},
        {401, 4045, 0, true, Value(true), "", false},
        {401, 4045, 1500, true, Value(false), "1500", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.typeId << " x" << c.num.value_or(-1) << " show " << c.showCount);
        container->removeAllChildren();
        UIIconOptions options;
        options.showCount = c.showCount;
        options.rawCount = c.rawCount;
        auto shown = icon(reward(c.power, c.typeId, c.num), options);
        EXPECT_EQ(shown->getNumLab()->getString(), c.text);
        EXPECT_EQ(shown->getNumLab()->isVisible(), c.showCount);
        EXPECT_EQ(shown->getBadge()->isVisible(), c.badge);
        EXPECT_EQ(shown->getBadge()->getName(), "textBg");
        // The badge is at least 25 wide and otherwise 6 wider than the text. A text 40 wide gives
        // a badge of 46 and a label at 37; one 15 wide gives a badge of 25 and a label at 39 - 5 =
        // 34.
        const double w = shown->getNumLab()->getMeasuredSize().width;
        EXPECT_EQ(shown->getBadge()->getContentSize().width, 25 * (w <= 25 ? 25 : w + 6) / 25);
        EXPECT_EQ(shown->getNumLab()->getPositionX(), w <= 25 ? 39 - (12.5 - w / 2) : 37);
    }
}

TEST_F(UIIconTest, AnEqualRecordOrTheSameRecordChangedInPlaceIsIgnored) {
    Value record = reward(401, 4045, 2);
    auto shown = icon(record);
    // Drawing again makes a new badge, so an unchanged pointer shows that an update was ignored.
    engine::Widget* badge = shown->getBadge();
    shown->updateData(reward(401, 4045, 2));
    EXPECT_EQ(shown->getBadge(), badge) << "an equal record draws nothing";
    // This changes the record that the icon itself holds, so the icon compares it with itself,
    // finds no difference and keeps the text "2".
    record.set("num", 7);
    shown->updateData(record);
    EXPECT_EQ(shown->getNumLab()->getString(), "2");
    // The icon holds the caller's record, which now says 7: only another count redraws.
    shown->updateData(reward(401, 4045, 7));
    EXPECT_EQ(shown->getNumLab()->getString(), "2");
    // The count 8 differs from the 7 now in the held record, so this update finally draws.
    shown->updateData(reward(401, 4045, 8));
    EXPECT_EQ(shown->getNumLab()->getString(), "8");
    EXPECT_NE(shown->getBadge(), badge) << "the badge is made afresh";

    Value parts = reward(403, 3001, 1);
    parts.set("parts", Value::map({{"strgthlv", 3}, {"remoulv", 1}}));
    shown->updateData(parts);
    Value moreParts = reward(403, 3001, 1);
    // Only the strengthen level differs, 4 against 3, and that alone makes the records unequal.
    moreParts.set("parts", Value::map({{"strgthlv", 4}, {"remoulv", 1}}));
    EXPECT_FALSE(shown->isSame(moreParts));
    // The remould level is left out here although the held record has 1; a missing level does not
    // count as a difference.
    moreParts.set("parts", Value::map({{"strgthlv", 3}}));
    EXPECT_TRUE(shown->isSame(moreParts));
}

TEST_F(UIIconTest, ALaterUpdateReplacesAQualityEffectStillWaiting) {
    UIIconOptions options;
    // The quality effect is made 1200 ms after drawing, which leaves time to update the icon while
    // it is still waiting.
    options.effectDelayMs = 1200;
    auto shown = icon(reward(401, 2048, 1), options);
    stepMs(600);
    EXPECT_EQ(shown->getEffect(), nullptr);
    shown->updateData(reward(401, 1034, 1));
    // Now 1300 ms have passed since the first record but only 700 since the second, so an effect
    // here would come from the replaced wait.
    stepMs(700);
    EXPECT_EQ(shown->getEffect(), nullptr) << "the first effect's delay no longer counts";
    stepMs(600);
    ASSERT_NE(shown->getEffect(), nullptr);
    std::size_t effects = 0;
    // Counts the children at z-order 4, where the effect lies, to be sure that the replaced one
    // did not arrive as well.
    for (const auto& child : shown->getRoot()->getChildren())
        effects += child->getLocalZOrder() == 4;
    EXPECT_EQ(effects, 1u);
    EXPECT_EQ(shown->getEffect()->getLayer()->getScaleX(), UIIcon::EFFECT_SCALE);

    shown->updateData(reward(401, 2048, 3));
    // Finalising while the new effect waits must cancel it; the next 1300 ms run past the moment
    // when it would have been made.
    shown->finalize();
    stepMs(1300);
    EXPECT_EQ(shown->getEffect(), nullptr) << "a waiting effect of a finalised icon is not made";
    EXPECT_EQ(container->getChildrenCount(), 0u);
}

TEST_F(UIIconTest, NameLabelAndTapWithoutAPanel) {
    UIIconOptions options;
    options.showName = true;
    auto shown = icon(reward(405, 501, 1), options);
    ASSERT_NE(shown->getNameChild(), nullptr);
    EXPECT_EQ(shown->getNameChild()->getString(), "诸葛亮");
    EXPECT_EQ(shown->getNameChild()->getPosition(), (engine::Vec2{0, -52}));
    // The label is hidden, not removed, so the getter still returns it.
    shown->isShowName(false);
    EXPECT_FALSE(shown->getNameChild()->isVisible());
    EXPECT_EQ(shown->getIconImg()->getName(), "iconImg501");

    log.clear();
    // Without a panel there is nothing to open a popup on, so the tap must pass without creating a
    // tip.
    component::ComponentUtils::touch(shown->getIconImg(), engine::TouchEventType::Ended);
    stepMs(20);
    EXPECT_EQ(engine::live::count("UIIconTip"), 0u) << "no panel, no popup";
}

// One icon of every power, with its name, side by side.
TEST_F(UIIconTest, EveryPowerSideBySide) {
    const std::pair<int64_t, int64_t> rewards[] = {
        {401, 4045}, {401, 3073}, {401, 2048}, {402, 1001}, {403, 3001}, {404, 302}, {404, 301},
        {405, 501},  {406, 101},  {407, 206},  {409, 22},   {4060, 77},  {4061, 1},  {4062, 101},
        {4063, 12},  {4064, 3},   {666, 5},    {6666, 8},   {12345, 1},
    };
    std::vector<engine::RefPtr<UIIcon>> icons;
    std::vector<engine::RefPtr<engine::Widget>> slots;
    for (std::size_t i = 0; i < std::size(rewards); ++i) {
        auto slot = engine::Widget::create();
        // Five icons to a row, 120 apart from x = 80, with rows 160 apart downwards from y = 820.
        // The nineteenth, index 18, lands in column 3 of row 3, at (440, 340).
        slot->setPosition(80 + 120.0 * static_cast<double>(i % 5),
                          820 - 160.0 * static_cast<double>(i / 5));
        stage.director.getRunningScene()->addChild(slot);
        UIIconOptions options;
        options.showName = true;
        icons.push_back(engine::make<UIIcon>(
            iconServices, slot.get(),
            reward(rewards[i].first, rewards[i].second, static_cast<int64_t>(i) * 7), options));
        slots.push_back(slot);
    }
    stepMs(20);
    EXPECT_FALSE(stage.render("UIIcon-powers").empty());
    // The icons are finalised while their slots are still in the scene, and only then do the slots
    // leave it.
    for (auto& icon : icons) icon->finalize();
    for (auto& slot : slots) slot->removeFromParent();
}

TEST_F(UIIconTest, AnOrdnanceRecordWithoutPartsGetsThemFromItsRow) {
    Value record = reward(403, 3001, 1);
    auto shown = icon(record);
    // A record without parts gets a set built from its configuration row: the row's quality and
    // id, zero levels, and null where the row has no value. It is written into the caller's
    // record.
    shown->onSetOrdnanceData();
    EXPECT_EQ(
        record["parts"].toJson(),
        R"({"part":null,"type":null,"quality":2,"strgthlv":0,"remoulv":0,"strength":0,"id":3001})");
    Value own = reward(403, 3001, 2);
    // Parts that the record brings itself are left as they are, even with a single entry; nothing
    // is filled in from the row.
    own.set("parts", Value::map({{"strgthlv", 5}}));
    shown->updateData(own);
    shown->onSetOrdnanceData();
    EXPECT_EQ(own["parts"].toJson(), R"({"strgthlv":5})");
}

// A held part shows "Lv." and its strengthen level on the frame's lower edge
// and the bare remould level in its top-right corner, neither over the other.
TEST_F(UIIconTest, APartsLevelsStandOnTheLowerEdgeAndInTheTopRightCorner) {
    Value record = reward(403, 3001, 1);
    record.set("parts", Value::map({{"strgthlv", 7}, {"remoulv", 3}}));
    UIIconOptions options;
    options.showCount = false;
    auto shown = icon(record, options);
    engine::Text* strength = nullptr;
    engine::Text* remould = nullptr;
    // The two labels are found by their exact texts among the root's children. The levels 7 and 3
    // differ so that the texts cannot be confused.
    for (const auto& child : shown->getRoot()->getChildren()) {
        auto* text = dynamic_cast<engine::Text*>(child.get());
        if (text && text->getString() == "Lv.7") strength = text;
        if (text && text->getString() == "3") remould = text;
    }
    ASSERT_TRUE(strength && remould);
    // Positions are relative to the icon's middle, so a negative y is the lower half and a
    // positive one the upper.
    EXPECT_LT(strength->getPositionY(), 0);
    EXPECT_GT(remould->getPositionY(), 0);
    // The label's x is taken as its right edge, so subtracting the measured width gives the left
    // edge, which must stay right of the middle.
    EXPECT_GT(remould->getPositionX() - remould->getMeasuredSize().width, 0) << "clear of the icon's left half";
    EXPECT_LE(remould->getPositionX(), 40) << "inside the frame";
}

}  // namespace
