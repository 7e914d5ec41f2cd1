#include "component/UISkillIcon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UiKitFixture.h"
#include "component/UITip.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"

namespace {

using component::UISkillIcon;
using engine::Value;

class SkillView : public framework::BasicView {
public:
    explicit SkillView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "SkillView") {}
};

class UISkillIconTest : public frameworktest::UiKitFixture {
protected:
    UISkillIconTest() {
        stage.director.getRunningScene()->addChild(screen);
        container->setPosition(320, 600);
        screen->addChild(container);
    }
    ~UISkillIconTest() override { panel->finalize(); }
    Value skill(int64_t level) const {
        return Value::map({{"typeid", 1},
                           {"color", 1},
                           {"num", level},
                           {"skillID", 2},
                           {"panel", Value(static_cast<engine::Ref*>(panel.get()))}});
    }
    template <class T>
    T* childOf() const {
        for (const auto& child : container->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child.get())) return node;
        }
        return nullptr;
    }

    engine::RefPtr<engine::Node> screen = engine::Node::create();
    engine::RefPtr<engine::Widget> container = engine::Widget::create();
    engine::RefPtr<SkillView> view = engine::make<SkillView>(screen);
    engine::RefPtr<framework::BasicPanel> panel =
        engine::make<framework::BasicPanel>(*view, "SkillPanel", Value(), screen.get());
};

TEST_F(UISkillIconTest, TheLevelBadgeIsTwentyThreeWideUntilTheLabelOutgrowsIt) {
    struct Case {
        int64_t level;
        bool badge;
    } cases[] = {{0, false}, {3, true}, {12345, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto icon = engine::make<UISkillIcon>(services, container.get(), skill(c.level));
        auto* badge = childOf<engine::Scale9Sprite>();
        auto* label = childOf<engine::Text>();
        ASSERT_EQ(badge != nullptr, c.badge);
        if (!badge) continue;
        const engine::Size text = label->getMeasuredSize();
        EXPECT_EQ(label->getString(), std::to_string(c.level));
        EXPECT_EQ(badge->getPosition(), (engine::Vec2{41, -31}));
        EXPECT_EQ(badge->getContentSize().height, text.height + 5);
        if (text.width <= 23) {
            EXPECT_EQ(badge->getContentSize().width, 23);
            EXPECT_EQ(label->getPosition(), (engine::Vec2{41 - (11.5 - text.width / 2), -30}));
        } else {
            EXPECT_EQ(badge->getContentSize().width, text.width + 6);
            EXPECT_EQ(label->getPosition(), (engine::Vec2{37, -30}));
        }
    }
}

TEST_F(UISkillIconTest, ATapOpensTheSkillsNameAndDescriptionOnThePanelsParent) {
    auto icon = engine::make<UISkillIcon>(services, container.get(), skill(3));
    std::vector<std::string> images;
    for (const auto& child : container->getChildren())
        images.push_back(child->getProperty(game::TextureManager::URL_PROPERTY).asText());
    EXPECT_NE(std::find(images.begin(), images.end(), "images/barrack2Icon/101.png"),
              images.end());
    const std::size_t before = screen->getChildrenCount();
    stage.director.getTouchDispatcher().tap(centreOf(icon->getTouchArea()));
    stepMs(10);
    ASSERT_EQ(screen->getChildrenCount(), before + 1) << "the tip";
    stepMs(100);
    stage.render("UISkillIcon-tip");
    EXPECT_EQ(engine::live::count("UITip"), 1u);
    stage.director.getTouchDispatcher().tap({320, 200});
    stepMs(30);
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UITip"), 0u);
}

}  // namespace
