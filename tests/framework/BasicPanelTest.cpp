/*
 * Checks the life of a panel: loading its layout at the first show, opening over another panel,
 * closing, delayed background calls and release. The fixture shows a BagModule and takes panels
 * from it by name; BagItemPanel is plain, BagPanel full-screen and BagUsePanel a dialog. Two
 * journals record the order of events, the kit's for layout and background calls and the module's
 * for the show and hide handlers. Tests clear them just before the step under test, so the
 * expected lists hold that step's calls alone.
 */
#include "framework/module/BasicPanel.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "TestScreens.h"
#include "engine/ui/ListView.h"

namespace frameworktest {
namespace {

class BasicPanelTest : public ScreenFixture {
protected:
    // bag is initialised before this body runs, so the module is registered by now. Showing it
    // creates the view that getPanel needs.
    BasicPanelTest() { bag.showModule(); }

    // Dereferences at once, so the name must be one that the module's view has registered.
    framework::BasicPanel& panel(const std::string& name) { return *bag.getPanel(name); }

    BagModule& bag = registerModule<BagModule>("BagModule");
};

TEST_F(BasicPanelTest, KindDecidesTheBackgroundAndTheLayoutIsReadAtTheFirstShow) {
    struct Case {
        const char* name;
        Journal loaded;
        bool rootTakesTouches;
    };
    const Case cases[] = {
        {"BagItemPanel", {"loadSkin BagItemPanel"}, true},
        {"BagPanel", {"loadSkin BagPanel", "createPanelBg"}, false},
        {"BagUsePanel", {"loadSkin BagUsePanel", "createSecLvPanelBg 600"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the panel is fetched, so the empty check below proves that fetching a
        // panel loads nothing.
        kit.journal.clear();
        framework::BasicPanel& p = panel(c.name);
        EXPECT_FALSE(p.isVisible());
        EXPECT_TRUE(kit.journal.empty());
        p.show();
        // Stops here if calls are missing, as the range below would otherwise run past the end of
        // the journal. Later calls may follow; only the beginning is compared.
        ASSERT_GE(kit.journal.size(), c.loaded.size());
        EXPECT_EQ(Journal(kit.journal.begin(), kit.journal.begin() + c.loaded.size()), c.loaded);
        EXPECT_TRUE(p.isVisible());
        // With a background, the layout's own children move above it.
        for (const auto& child : p.getPanelRoot()->getChildren()) {
            EXPECT_EQ(child->getLocalZOrder(), c.loaded.size() > 1 ? 1 : 0);
        }
        EXPECT_EQ(p.getParent(), bag.getRootNode());
        // A second show must reuse the layout: the count of loadSkin entries stays at 1.
        p.hide();
        p.show();
        EXPECT_EQ(
            std::count(kit.journal.begin(), kit.journal.end(), std::string("loadSkin ") + c.name),
            1);
    }
    EXPECT_EQ(panel("BagItemPanel").getBgTopY(), 0);
    EXPECT_EQ(panel("BagPanel").getBgTopY(), 886);
}

TEST_F(BasicPanelTest, ShowOverAPreviousPanelHidesItAndTheCloseButtonBringsItBack) {
    framework::BasicPanel& list = panel("BagItemPanel");
    framework::BasicPanel& main = panel("BagPanel");
    // The second argument names the panel to hide and to return to. One that was never loaded is
    // passed over, not loaded just to be hidden.
    main.show(engine::Value("x"), "BagItemPanel");  // the previous panel was never loaded
    EXPECT_TRUE(list.isVisible() == false && !list.isInitUI());
    main.hide();

    list.show();
    bag.journal.clear();
    main.show(engine::Value("x"), "BagItemPanel");
    // The new panel's show handler runs before the old one's hide handler, so the two overlap for
    // a moment.
    EXPECT_EQ(bag.journal, (Journal{"BagPanel onShowHandler x", "BagItemPanel onHideHandler"}));
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(bag.getView()->isPanelShown("BagItemPanel"));

    bag.journal.clear();
    kit.closeButton();  // the full-screen background's close button
    // The previous panel comes back with empty data, not with the "x" given to the main panel;
    // that is why the expected line ends in a blank.
    EXPECT_EQ(bag.journal, (Journal{"BagItemPanel onShowHandler "}));
    EXPECT_TRUE(list.isVisible());
}

TEST_F(BasicPanelTest, DialogOpensAndClosesInATenthOfASecond) {
    framework::BasicPanel& dialog = panel("BagUsePanel");
    dialog.show(engine::Value("d"));
    EXPECT_EQ(bag.journal, (Journal{"BagUsePanel onShowHandler d"}));
    engine::Node* root = dialog.getPanelRoot();
    // The opening starts at scale 0.3 and opacity 128, and the anchor in the middle makes the
    // dialog grow about its centre. The show handler has already run by now and does not wait for
    // the effect.
    EXPECT_DOUBLE_EQ(root->getScale(), 0.3);
    EXPECT_EQ(root->getOpacity(), 128);
    EXPECT_EQ(root->getPosition(), engine::Vec2(300, 400));
    EXPECT_EQ(root->getAnchorPoint(), engine::Vec2(0.5, 0.5));
    // The opening lasts 0.1 s; the extra frame makes sure its last update has run. Only then does
    // the background turn darker, as the last journal entry shows.
    step(0.1 + 1.0 / 60);
    EXPECT_DOUBLE_EQ(root->getScale(), 1);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(kit.journal.back(), "UISecLvPanelBg setBgColorOpacity 100");

    bag.journal.clear();
    kit.journal.clear();
    // Hiding clears the background's opacity at once but leaves the rest to the end of the closing
    // effect. One frame later the dialog is still visible and its handler has not run; after about
    // 0.117 s both have changed.
    dialog.hide();
    EXPECT_EQ(kit.journal, (Journal{"UISecLvPanelBg setBgColorOpacity 0"}));
    EXPECT_TRUE(bag.journal.empty());
    step(1.0 / 60);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(bag.journal.empty());
    step(0.1);
    EXPECT_EQ(bag.journal, (Journal{"BagUsePanel onHideHandler"}));
    EXPECT_FALSE(dialog.isVisible());
    // The root is left at the starting values, ready for the next opening.
    EXPECT_DOUBLE_EQ(root->getScale(), 0.3);
    EXPECT_EQ(root->getOpacity(), 128);
}

TEST_F(BasicPanelTest, TabCallsGoToTheMainPanelsTabControl) {
    FakeTabControl tabs;
    tabs.tabs = {"BagItemPanel"};
    framework::BasicPanel& main = panel("BagPanel");
    framework::BasicPanel& page = panel("BagItemPanel");
    EXPECT_FALSE(main.changeTabSelectByName("BagItemPanel"));
    EXPECT_EQ(page.getTabsPanel(), nullptr);

    main.setTabControl(&tabs);
    EXPECT_TRUE(main.changeTabSelectByName("BagItemPanel"));
    // The control is asked even for a tab it does not have and its answer is passed on, which is
    // why this name also appears in the calls below.
    EXPECT_FALSE(main.changeTabSelectByName("BagUsePanel"));
    // The panel that holds the control gets no strip for itself; only its pages do.
    EXPECT_EQ(main.getTabsPanel(), nullptr);
    EXPECT_EQ(page.getTabsPanel(), tabs.strip.get());

    auto widget = engine::Node::create();
    widget->setContentSize({10, 72});
    // Null stands for a page without a widget below the tabs. The offset of 72 in the last call is
    // the widget's height, not its width of 10.
    page.onTabChangeEvent(tabs, nullptr);
    page.onTabChangeEvent(tabs, widget.get());
    EXPECT_EQ(tabs.calls,
              (Journal{"setTabSelectByName BagItemPanel", "setTabSelectByName BagUsePanel",
                       "resetTabBgSize", "setDownOffset 72"}));
}

TEST_F(BasicPanelTest, BackgroundCallsRunOnce30MsLaterWhileTheirWidgetLives) {
    framework::BasicPanel& main = panel("BagPanel");
    main.show();
    auto list = engine::Node::create();
    list->setName("listView");
    auto gone = engine::Node::create();
    gone->setName("gone");
    kit.journal.clear();

    // Four calls are queued but two survive. Repeated calls for one widget are not merged, so both
    // for the list run, in order. The other two name gone, and adjustBootomBg is dropped although
    // its list still lives.
    main.setNewbgImg(list.get());
    main.setNewbgImg(list.get(), true);
    main.setNewbgImg3(gone.get());
    main.adjustBootomBg(list.get(), gone.get());
    gone = nullptr;
    // Makes the release of the node take effect now, before the delay has run out.
    engine::Graveyard::sweep();
    main.hide();  // hiding does not cancel them
    // Drops whatever hiding itself wrote, so only the delayed calls can appear from here on.
    kit.journal.clear();
    // One frame is about 17 ms, short of the 30; two more make 50 ms, past it.
    step(1.0 / 60);
    EXPECT_TRUE(kit.journal.empty());
    step(2.0 / 60);
    EXPECT_EQ(kit.journal,
              (Journal{"UIPanelBg setNewbgImg listView", "UIPanelBg setNewbgImg listView noLine"}));
    step(1);
    EXPECT_EQ(kit.journal.size(), 2u);

    // The end of the state cancels what is pending.
    main.setNewbgImg(list.get());
    services->timerManager().finalize();
    step(0.1);
    EXPECT_EQ(kit.journal.size(), 2u);
}

TEST_F(BasicPanelTest, FirstListItemBecomesTheHiddenTemplate) {
    auto list = engine::ListView::create();
    framework::BasicPanel& plain = panel("BagItemPanel");
    // The same list is passed twice, so a call on an empty list must not stop a later one from
    // taking the template.
    plain.initListView(list.get());  // an empty list keeps no template
    EXPECT_EQ(list->getItemModel(), nullptr);
    auto item = engine::Widget::create();
    list->pushBackCustomItem(item);
    plain.initListView(list.get());
    // The template is the very item from the list, not a copy, which is why hiding it shows on
    // item.
    EXPECT_EQ(list->getItemModel(), item.get());
    EXPECT_FALSE(item->isVisible());
}

TEST_F(BasicPanelTest, FinalizeReleasesTheLayoutAndBackground) {
    framework::BasicPanel& plain = panel("BagItemPanel");
    // A panel that was never loaded has nothing to release, and hiding it after that must not
    // reach the kit either.
    plain.finalize();  // never loaded: nothing
    plain.hide();
    EXPECT_TRUE(kit.journal.empty());

    framework::BasicPanel& main = panel("BagPanel");
    main.show();
    engine::Node* root = main.getPanelRoot();
    EXPECT_EQ(root->getParent(), bag.getRootNode());
    kit.journal.clear();
    main.finalize();
    EXPECT_EQ(kit.journal, (Journal{"UIPanelBg finalize"}));
    // The layout must also leave the module's root, or it would stay on screen after its panel is
    // gone. The root pointer taken above is not used again once finalize has run.
    EXPECT_EQ(bag.getRootNode()->getChildByName("BagPanel"), nullptr);
    EXPECT_FALSE(main.isVisible());
}

TEST_F(BasicPanelTest, APanelWhoseLayoutDoesNotReadStaysUnshownUntilItReads) {
    for (const char* name : {"BagItemPanel", "BagPanel", "BagUsePanel"}) {
        SCOPED_TRACE(name);
        // Makes the kit fail for this one name, so the three kinds of panel are tried one at a
        // time.
        kit.unreadableLayouts = {name};
        framework::BasicPanel& p = panel(name);
        p.show(engine::Value("d"));
        EXPECT_FALSE(p.isInitUI());
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(p.getPanelRoot(), nullptr);
        EXPECT_FALSE(bag.getView()->isPanelShown(name));
        // Neither call may fail on a panel without a root, and neither may block a later show. The
        // failed load is not remembered: the next show reads the layout again.
        p.hide();
        p.finalize();

        kit.unreadableLayouts.clear();
        p.show(engine::Value("d"));
        EXPECT_TRUE(p.isInitUI());
        EXPECT_TRUE(p.isVisible());
        p.hide();
    }
}

}  // namespace
}  // namespace frameworktest
