// The tab row: selection under a switch condition, the hide hooks of the page
// left, badges, the shared tap lock, and its look under a full-screen page.
#include "component/UITabControl.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "UiKitFixture.h"
#include "component/GameUiKit.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicView.h"

namespace frameworktest {
namespace {

using component::UITabControl;

std::vector<std::string>* gJournal = nullptr;
UITabControl::Condition gCondition;

void note(const framework::BasicPanel& panel, const std::string& what) {
    if (gJournal) gJournal->push_back(panel.getSelfName() + " " + what);
}

class TabPagePanel : public framework::BasicPanel {
public:
    TabPagePanel(framework::BasicView& view, const std::string& name) : BasicPanel(view, name) {}
    void hideVisibleCallBack() override { note(*this, "hideVisibleCallBack"); }
    void hideCallBack() override { note(*this, "hideCallBack"); }
    void onTabChangeEvent(framework::TabControlInterface& tabs, engine::Node* widget) override {
        BasicPanel::onTabChangeEvent(tabs, widget);
        note(*this, "onTabChangeEvent");
    }
};

struct TabAPanel : TabPagePanel {
    static constexpr const char* NAME = "TabAPanel";
    using TabPagePanel::TabPagePanel;
};
struct TabBPanel : TabPagePanel {
    static constexpr const char* NAME = "TabBPanel";
    using TabPagePanel::TabPagePanel;
};
struct TabCPanel : TabPagePanel {
    static constexpr const char* NAME = "TabCPanel";
    using TabPagePanel::TabPagePanel;
};

class TabMainPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TabMainPanel";
    TabMainPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true)) {}
    void initPanel() override {
        BasicPanel::initPanel();
        tabs = engine::make<UITabControl>(*services, *this, gCondition);
        tabs->addTabPanel("TabAPanel", "兵营");
        tabs->addTabPanel("TabBPanel", "校场");
        tabs->addTabPanel("TabCPanel", "箭塔");
    }
    static inline component::UiServices* services = nullptr;
    engine::RefPtr<UITabControl> tabs;
};

class TabView : public framework::BasicView {
public:
    explicit TabView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "TabView") {}

protected:
    void registerPanels() override {
        registerPanel<TabMainPanel>();
        registerPanel<TabAPanel>();
        registerPanel<TabBPanel>();
        registerPanel<TabCPanel>();
    }
};

class TabModule : public framework::BasicModule {
public:
    TabModule() : BasicModule("Scene", "TabModule") {}
    void initModule() override {
        BasicModule::initModule();
        setView(framework::BasicView::create<TabView>(engine::RefPtr<engine::Node>(getRootNode())));
    }
    void finalize() override {
        BasicModule::finalize();
        getView()->finalize();
    }
};

class UITabControlTest : public UiKitFixture {
protected:
    UITabControlTest() {
        gJournal = &journal;
        TabMainPanel::services = &services;
        state.uiKit = &kit;
        for (auto& [name, layer] : state.layers) stage.scene->addChild(layer);
        module = engine::make<TabModule>();
        module->name = "TabModule";
        module->setGameState(&state);
    }
    ~UITabControlTest() override {
        module->finalize();
        gJournal = nullptr;
        gCondition = {};
    }
    TabMainPanel& open() {
        module->showModule();
        main = static_cast<TabMainPanel*>(module->getPanel("TabMainPanel"));
        main->show();
        stepMs(20);
        return *main;
    }
    UITabControl& tabs() { return *main->tabs; }
    bool shown(const char* panel) {
        framework::BasicPanel* p = module->getPanel(panel);
        return p && p->isVisible();
    }
    void tapTab(int index) {
        tapPath(tabs().getTabItem(index), index == tabs().getCurTabSelectIndex() ? "tabBtn2" : "tabBtn1");
    }

    std::vector<std::string> journal;
    FakeModuleState state;
    component::GameUiKit kit{services};
    engine::RefPtr<TabModule> module;
    TabMainPanel* main = nullptr;
};

TEST_F(UITabControlTest, SelectingHidesThePageLeftAfterItsHooksAndShowsTheChosenOne) {
    std::vector<std::string> asked;
    gCondition = [&](framework::BasicPanel&, const std::string& to, const std::optional<std::string>& from) {
        asked.push_back(to + " from " + from.value_or("nothing"));
        return engine::Value(true);
    };
    open();
    EXPECT_EQ(tabs().getCurPanelName(), std::nullopt);
    EXPECT_TRUE(tabs().setTabSelectByName("TabAPanel"));
    EXPECT_TRUE(shown("TabAPanel"));
    EXPECT_EQ(journal, (std::vector<std::string>{"TabAPanel onTabChangeEvent"})) << "the first selection hides nothing";

    journal.clear();
    tapTab(2);
    EXPECT_EQ(tabs().getCurPanelName(), "TabBPanel");
    EXPECT_EQ(journal, (std::vector<std::string>{"TabAPanel hideVisibleCallBack", "TabAPanel hideCallBack",
                                                  "TabBPanel onTabChangeEvent"}));
    EXPECT_FALSE(shown("TabAPanel"));
    EXPECT_TRUE(shown("TabBPanel"));
    EXPECT_FALSE(tabs().getTabItem(2)->getChildWidgetByName("tabBtn1")->isVisible());
    EXPECT_TRUE(tabs().getTabItem(2)->getChildWidgetByName("tabBtn2")->isVisible());
    EXPECT_TRUE(tabs().getTabItem(1)->getChildWidgetByName("tabBtn1")->isVisible());

    journal.clear();
    stepMs(100);
    tapTab(2);
    EXPECT_TRUE(tabs().setTabSelectByName("TabBPanel")) << "the selected tab answers true";
    EXPECT_FALSE(tabs().setTabSelectByName("NoSuchPanel"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(asked, (std::vector<std::string>{"TabAPanel from nothing", "TabBPanel from TabAPanel"}));
    EXPECT_EQ(tabs().getTabNameByIndex(3), "TabCPanel");
}

TEST_F(UITabControlTest, OnlyAnAnswerOfExactlyTrueLetsTheTabChange) {
    engine::Value answer;
    gCondition = [&](framework::BasicPanel&, const std::string& to, const std::optional<std::string>&) {
        return to == "TabAPanel" ? engine::Value(true) : answer;
    };
    open();
    tabs().setTabSelect(1);
    for (const engine::Value& refusal : {engine::Value(false), engine::Value(), engine::Value(1)}) {
        answer = refusal;
        log.clear();
        EXPECT_TRUE(tabs().setTabSelectByName("TabCPanel"));
        EXPECT_EQ(tabs().getCurPanelName(), "TabAPanel") << refusal.describe();
        EXPECT_TRUE(shown("TabAPanel"));
        EXPECT_EQ(log.count("--条件未满足，不可切换到标签TabCPanel"), 1u);
    }
}

TEST_F(UITabControlTest, BadgesTitlesAndTheRowOfItems) {
    open();
    struct Case {
        int index;
        bool show;
        int count;
        bool visible;
        const char* text;
    };
    engine::Widget* badge = tabs().getTabItem(2)->getChildWidgetByName("Image_tip");
    EXPECT_FALSE(badge->isVisible());
    for (const Case& c : {Case{2, true, 5, true, "5"}, Case{2, true, 0, false, "5"}, Case{2, true, 12, true, "12"},
                          Case{2, false, 7, false, "12"}, Case{9, true, 3, false, "12"}}) {
        tabs().setItemCount(c.index, c.show, c.count);
        EXPECT_EQ(badge->isVisible(), c.visible) << c.index << " " << c.count;
        EXPECT_EQ(dynamic_cast<engine::Text*>(badge->getChildWidgetByName("count"))->getString(), c.text);
    }

    tabs().addTabPanel("TabDPanel", "第四");
    const double w = tabs().getTabItem(1)->getContentSize().width;
    EXPECT_DOUBLE_EQ(tabs().getTabItem(4)->getPositionX() - tabs().getTabItem(1)->getPositionX(), 3 * w + 3);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(main->getStoredWidget("tabBtn" + std::to_string(i)), tabs().getTabItem(i)->getChildWidgetByName("tabBtn1"));
    }
    tabs().updateTabName("TabBPanel", "骑兵");
    EXPECT_EQ(dynamic_cast<engine::Button*>(tabs().getTabItem(2)->getChildWidgetByName("tabBtn2"))->getTitleText(), "骑兵");
}

TEST_F(UITabControlTest, OneTapLocksEveryTabOfEveryTabControlFor50Ms) {
    open();
    tabs().setTabSelect(1);
    tapTab(2);
    stepMs(20);
    tapTab(3);
    EXPECT_EQ(tabs().getCurPanelName(), "TabBPanel") << "within the lock";
    stepMs(50);
    tapTab(3);
    EXPECT_EQ(tabs().getCurPanelName(), "TabCPanel");
}

TEST_F(UITabControlTest, LeavingATabWithoutTheHooksAndTheTabAreaUnderABar) {
    open();
    tabs().setTabSelect(2);
    journal.clear();
    tabs().setOldSelectIndex(3);
    EXPECT_FALSE(shown("TabBPanel"));
    EXPECT_TRUE(journal.empty()) << "hidden without its hooks";
    EXPECT_EQ(tabs().getCurPanelName(), "TabBPanel");

    engine::Widget* bg = tabs().skin().getChildByName("tabBg");
    engine::Widget* line = tabs().skin().getChildByName("tabBg/Image_1");
    const engine::Size size = bg->getContentSize();
    const engine::Vec2 at = bg->getPosition();
    tabs().setDownOffset(80);
    EXPECT_EQ(bg->getContentSize().height, size.height - 80);
    EXPECT_EQ(bg->getPositionY(), at.y + 40);
    EXPECT_TRUE(line->isVisible());
    tabs().resetTabBgSize();
    EXPECT_EQ(bg->getContentSize().height, size.height);
    EXPECT_EQ(bg->getPositionY(), at.y);
    EXPECT_FALSE(line->isVisible());
}

TEST_F(UITabControlTest, ThreeTabsTheSecondChosenByATapWithABadge) {
    open();
    tabs().setTabSelect(1);
    tapTab(2);
    tabs().setItemCount(3, true, 5);
    stepMs(20);
    auto frame = stage.render("UITabControl-three-tabs");
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(tabs().getCurPanelName(), "TabBPanel");
    // The second page's green fills the area under the tabs.
    EXPECT_TRUE(testsupport::pixelNear(frame, 320, 500, {40, 90, 40, 255}, 12));
}

}  // namespace
}  // namespace frameworktest
