/*
 * Builds player heads from small records and checks which pictures, cover, frame button and
 * pendant they get and where they stand. The fixture supplies its own configuration tables in
 * place of the shared ones, so the known head and pendant numbers are fixed here. What was drawn
 * is read from the address stored on each image. Tests also overwrite that address by hand, to see
 * whether a later update draws again or leaves the head alone.
 */
#include "component/UIHeadImg.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"

namespace {

using component::UIHeadImg;
using engine::Value;

// Answers a table name with JSON text, or with nothing for any other table. Heads know the ids 101
// to 103 but pendants only 101 and 102, so an id outside these takes the fallback path.
game::ConfigTableSource headTables() {
    return [](std::string_view name) -> std::optional<std::string> {
        if (name == "HeadPortraitConfig")
            return R"({"columns": ["ID", "id"], "rows": [[1, 1, 101], [2, 2, 102], [3, 3, 103]]})";
        if (name == "PendantConfig")
            return R"({"columns": ["ID", "id"], "rows": [[1, 1, 101], [2, 2, 102]]})";
        return std::nullopt;
    };
}

class UIHeadImgTest : public frameworktest::UiKitFixture {
protected:
    UIHeadImgTest() {
        // The size fixes the centre at (50, 50), where the head's parent node is expected.
        container->setContentSize({100, 100});
        stage.director.getRunningScene()->addChild(container);
    }
    engine::RefPtr<UIHeadImg> head(const Value& record) {
        return engine::make<UIHeadImg>(headServices, container.get(), record);
    }
    // A missing image yields "(none)", so the absence of a cover can be compared like any address.
    static std::string url(const engine::Node* image) {
        return image ? image->getProperty(game::TextureManager::URL_PROPERTY).asText() : "(none)";
    }

    // Must stay above headServices, whose initialiser uses it; members are initialised in
    // declaration order.
    game::ConfigDataManager tables{headTables()};
    component::UiServices headServices{reader,      textures,     timers,       *utils,
                                       stage.files, audio,        filterWords,  tables,
                                       random,      *spineModels, *spineEffects};
    engine::RefPtr<engine::Widget> container = engine::Widget::create();
};

TEST_F(UIHeadImgTest, HeadNumbersAndTheirDefaults) {
    // A listed number such as 102 draws its own picture. The number 1 draws 9999, an unlisted one
    // such as 555 falls back to 101, and so does a record with only a pendant. The preName1 entry
    // replaces the folder, not the number.
    struct Case {
        Value record;
        std::string image;
    } cases[] = {
        {Value::map({{"icon", 102}}), "images/headIcon/102.png"},
        {Value::map({{"icon", 1}}), "images/headIcon/9999.png"},
        {Value::map({{"icon", 9999}}), "images/headIcon/9999.png"},
        {Value::map({{"icon", 555}}), "images/headIcon/101.png"},
        {Value::map({{"pendant", 102}}), "images/headIcon/101.png"},
        {Value::map({{"icon", 102}, {"preName1", "headPendant"}}), "images/headPendant/102.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        container->removeAllChildren();
        auto shown = head(c.record);
        ASSERT_NE(shown->getHeadIcon(), nullptr);
        EXPECT_EQ(url(shown->getHeadIcon()), c.image);
        EXPECT_EQ(url(shown->getCover()), "images/gui/Frame_head.png");
        EXPECT_EQ(shown->getButton(), nullptr);
        EXPECT_EQ(shown->getHeadIcon()->getParent()->getPosition(), (engine::Vec2{50, 50}))
            << "the container's centre";
    }
    container->removeAllChildren();
    // With neither number given, nothing at all is added to the container, not even a cover.
    auto empty = head(Value::map({}));
    EXPECT_EQ(container->getChildrenCount(), 0u) << "neither number draws nothing";
}

TEST_F(UIHeadImgTest, CoverOrButtonAreMadeOnceAndTheSameNumbersDrawOnce) {
    // A button excludes the cover even when the record asks for both. The button flag must be a
    // real true: the number 1 leaves the ordinary cover and makes no button.
    struct Case {
        Value record;
        bool button;
        std::string cover;
    } cases[] = {
        {Value::map({{"icon", 102}, {"isCreatButton", true}, {"isCreatCover", true}}), true,
         "(none)"},
        {Value::map({{"icon", 102}, {"isSettingPanel", true}}), false,
         "images/gui/Bg_circletool.png"},
        {Value::map({{"icon", 102}, {"isCreatCover", false}}), false, "(none)"},
        {Value::map({{"icon", 102}, {"isCreatButton", 1}}), false, "images/gui/Frame_head.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toJson());
        container->removeAllChildren();
        auto shown = head(c.record);
        EXPECT_EQ(shown->getButton() != nullptr, c.button);
        EXPECT_EQ(url(shown->getCover()), c.cover);
    }

    container->removeAllChildren();
    auto shown = head(Value::map({{"icon", 102}, {"pendant", 101}}));
    // The address is overwritten as a marker. Drawing again would replace it, so finding it intact
    // after the update proves that nothing was drawn.
    shown->getHeadIcon()->setProperty(game::TextureManager::URL_PROPERTY, "drawn once");
    shown->updateData(Value::map({{"icon", 102}, {"pendant", 101}, {"isCreatButton", true}}));
    EXPECT_EQ(url(shown->getHeadIcon()), "drawn once");
    EXPECT_EQ(shown->getButton(), nullptr) << "flags alone change nothing";
    shown->updateData(Value::map({{"icon", 1}}));
    EXPECT_EQ(url(shown->getHeadIcon()), "images/headIcon/9999.png");
    // The same marker works the other way here: the number 1 is replaced by a default when drawn,
    // so repeating it does not count as unchanged and the marker disappears.
    shown->getHeadIcon()->setProperty(game::TextureManager::URL_PROPERTY, "again");
    shown->updateData(Value::map({{"icon", 1}}));
    EXPECT_EQ(url(shown->getHeadIcon()), "images/headIcon/9999.png")
        << "a defaulted number draws each time";
}

TEST_F(UIHeadImgTest, TheSquareLookAndThePendant) {
    auto withButton = head(Value::map({{"icon", 102}, {"isCreatButton", true}}));
    // The square look takes a number of its own and draws from another folder; 101 replaces the
    // 102 that the record gave.
    withButton->setHeadSquare(101);
    EXPECT_EQ(url(withButton->getHeadIcon()), "images/headChatIcon/101.png");
    EXPECT_EQ(withButton->getHeadIcon()->getLocalZOrder(), 1);
    // With a button, the square frame goes on the button, for both its normal and its pressed
    // state. Without one, the cover carries it, as the second head shows.
    EXPECT_EQ(withButton->getButton()->getNormalImage().name, UIHeadImg::HEAD_SQUARE_FRAME);
    EXPECT_EQ(withButton->getButton()->getPressedImage().name, UIHeadImg::HEAD_SQUARE_FRAME);

    auto withCover = head(Value::map({{"icon", 103}}));
    withCover->setHeadSquare(102);
    EXPECT_EQ(url(withCover->getCover()), UIHeadImg::HEAD_SQUARE_FRAME);
    withCover->updateHeadPendant(102, "headPendant");
    ASSERT_NE(withCover->getPendant(), nullptr);
    EXPECT_EQ(withCover->getPendant()->getPositionY(), 40) << "raised by its own height";
    // After finalize() the head lets go of its image, so the getter returns null instead of a
    // stale node.
    withCover->finalize();
    EXPECT_EQ(withCover->getHeadIcon(), nullptr);
}

// The head, its frame button and its cover are centred on the container, not
// on its corner.
TEST_F(UIHeadImgTest, TheHeadStandsOnTheContainersCentre) {
    // Moving the container off the origin makes local and world coordinates differ, so a part
    // placed by the wrong one would be noticed.
    container->setPosition(200, 300);
    const engine::Vec2 centre = container->convertToWorldSpace({50, 50});
    for (const Value& record : {Value::map({{"icon", 102}, {"isCreatButton", true}}),
                                Value::map({{"icon", 102}})}) {
        container->removeAllChildren();
        auto shown = head(record);
        std::vector<const engine::Node*> parts = {shown->getHeadIcon()};
        if (shown->getButton()) parts.push_back(shown->getButton());
        for (const engine::Node* part : parts) {
            ASSERT_NE(part, nullptr);
            // Each part's position is relative to its own parent, so both are brought into world
            // coordinates before comparing with the centre.
            const engine::Vec2 at = part->getParent()->convertToWorldSpace(part->getPosition());
            EXPECT_NEAR(at.x, centre.x, 0.5) << url(part);
            EXPECT_NEAR(at.y, centre.y, 0.5) << url(part);
        }
    }
}

// The looks side by side: a covered head, the notice head, the setting cover,
// a button and the square chat look.
TEST_F(UIHeadImgTest, Looks) {
    const Value records[] = {
        Value::map({{"icon", 102}}),
        Value::map({{"icon", 1}}),
        Value::map({{"icon", 103}, {"isSettingPanel", true}}),
        Value::map({{"icon", 101}, {"isCreatButton", true}}),
        Value::map({{"icon", 102}}),
    };
    // Heads and slots are held here until the picture has been rendered.
    std::vector<engine::RefPtr<UIHeadImg>> heads;
    std::vector<engine::RefPtr<engine::Widget>> slots;
    for (std::size_t i = 0; i < std::size(records); ++i) {
        auto slot = engine::Widget::create();
        slot->setContentSize({110, 110});
        // Slots start at 70 and are 125 apart, so the five stand at 70, 195, 320, 445 and 570. At
        // 110 wide, that leaves 15 between neighbours.
        slot->setPosition(70 + 125.0 * static_cast<double>(i), 420);  // centres, heads whole
        stage.director.getRunningScene()->addChild(slot);
        heads.push_back(engine::make<UIHeadImg>(headServices, slot.get(), records[i]));
        slots.push_back(slot);
    }
    // The last record equals the first; only this call gives it the square look.
    heads.back()->setHeadSquare(102);
    stepMs(10);
    auto frame = stage.render("UIHeadImg-looks");
    EXPECT_FALSE(frame.empty());
}

}  // namespace
