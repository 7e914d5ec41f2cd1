/*
 * Runs a strip of tabs, each tied by name to a panel that the main panel supplies. Adding a tab
 * fills the name, item and list maps under one index, and the button carries that index too, so a
 * tap can be traced back to its panel. Selection by tap or by name ends in setTabSelect, which
 * asks the condition, hides the old panel and shows the new one. The background strip is resized
 * separately, from the size and position recorded at construction. The control registers itself
 * with the main panel and unregisters when destroyed.
 */
#include "component/UITabControl.h"

#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/NodeUtils.h"

namespace component {

// Without a condition, a function that returns true is stored, so setTabSelect can call it without
// a test.
UITabControl::UITabControl(UiServices& services, framework::BasicPanel& mainPanel, Condition condition)
    : Ref("UITabControl"),
      _services(services),
      _uiSkin(std::make_unique<UISkin>(services.layouts, "UITab")),
      _panel(mainPanel),
      _panelLife(&mainPanel),
      _changConditionFunc(condition ? std::move(condition)
                                    : [](framework::BasicPanel&, const std::string&,
                                         const std::optional<std::string>&) { return engine::Value(true); }) {
    _uiSkin->setParent(mainPanel.getParent());
    mainPanel.setTabControl(this);
    _uiSkin->setTouchEnabled(false);
    _tabsPanel = _uiSkin->getChildByName("tabsPanel");
    engine::Widget* first = _uiSkin->getChildByName("tabsPanel/tabItem");
    _tabBg = _uiSkin->getChildByName("tabBg");
    // Leaving here keeps _itemParent null, which turns addTabPanel into a no-op; with no tabs
    // listed, selecting does nothing either.
    if (!_tabsPanel || !first || !_tabBg) {
        framework::logger::error("UITabControl: the layout lacks its tab strip");
        return;
    }
    // Tab indexes start at 1. The layout's own item is tab 1 and the pattern for the others.
    _tabItems[1] = first;
    _itemParent = first->getParent();
    _width = first->getContentSize().width;
    mainPanel.setBgImg3Tab();
    framework::NodeUtils::adaptive(_tabBg);
    // Recorded after the adaptive scaling; resetTabBgSize and setDownOffset both start from these
    // values.
    _defaultSize = _tabBg->getContentSize();
    _defaultPos = _tabBg->getPosition();
    framework::NodeUtils::adaptiveTabs(_tabsPanel, true);
}

UITabControl::~UITabControl() {
    // The main panel may already be gone: it often holds the tab control and frees it as it goes.
    framework::BasicPanel* panel = _panelLife.get();
    // Clears the registration only if it still points here, so a newer control on the same panel
    // is kept.
    if (panel && panel->getTabControl() == this) panel->setTabControl(nullptr);
}

engine::Widget* UITabControl::getTabItem(int index) const {
    auto it = _tabItems.find(index);
    return it == _tabItems.end() ? nullptr : it->second.get();
}

engine::Button* UITabControl::button(int index, const char* name) const {
    engine::Widget* item = getTabItem(index);
    return item ? dynamic_cast<engine::Button*>(item->getChildWidgetByName(name)) : nullptr;
}

void UITabControl::addTabPanel(const std::string& panelName, const std::string& title) {
    if (!_itemParent) return;
    const int i = _index + 1;
    _index = i;
    // Adding a name twice makes a second tab, and the name then leads to the newer one.
    _tabItemIndexMap[panelName] = i;
    if (!getTabItem(i)) {
        engine::RefPtr<engine::Widget> copy = _tabItems[1]->clone();
        // Places the copy one item width plus MARGE right of the tab before it, which must already
        // exist; indexes grow by one, so it does.
        copy->setPositionX(getTabItem(i - 1)->getPositionX() + _width + MARGE);
        _itemParent->addChild(copy);
        _tabItems[i] = copy;
    }
    engine::Widget* item = getTabItem(i);
    if (engine::Widget* tip = item->getChildWidgetByName("Image_tip")) tip->setVisible(false);
    engine::Button* normal = button(i, "tabBtn1");
    engine::Button* selected = button(i, "tabBtn2");
    for (engine::Button* b : {normal, selected}) {
        if (!b) continue;
        // onTabTouch reads this property to learn which tab was tapped.
        b->setProperty("index", i);
        TouchOptions options;
        options.lockMs = TAB_LOCK_MS;
        _services.utils.addTouchEventListener(b, engine::Callback::of<&UITabControl::onTabTouch>(this), options);
        b->setTitleText(title);
    }
    // The number here is the tab's index, while the child names "tabBtn1" and "tabBtn2" mean the
    // normal and the selected look. Tab 3's normal button is thus stored as "tabBtn3".
    if (normal) _panel.storeWidget("tabBtn" + std::to_string(i), normal);
    if (selected) selected->setVisible(false);
    _tabItemList[i] = TabItem{item, panelName};
}

void UITabControl::onTabTouch(const engine::Value& event) {
    engine::Ref* sender = event.get("sender").asObject();
    auto* widget = dynamic_cast<engine::Widget*>(sender);
    if (!widget) return;
    const int index = static_cast<int>(widget->getProperty("index").asInt());
    if (index != _curTabSelectIndex) setTabSelect(index);
}

// Returns whether the name is known, not whether the switch took place: it is true even when the
// condition refuses.
bool UITabControl::setTabSelectByName(const std::string& panelName) {
    auto it = _tabItemIndexMap.find(panelName);
    if (it == _tabItemIndexMap.end()) return false;
    setTabSelect(it->second);
    return true;
}

// The two looks are separate buttons, shown in turn: the normal one is visible exactly when the
// selected one is not.
void UITabControl::setSelectedLook(int index, bool selected) {
    if (engine::Button* b = button(index, "tabBtn1")) b->setVisible(!selected);
    if (engine::Button* b = button(index, "tabBtn2")) b->setVisible(selected);
}

void UITabControl::setTabSelect(int index) {
    if (index == _curTabSelectIndex) return;
    auto chosen = _tabItemList.find(index);
    if (chosen == _tabItemList.end()) return;
    const std::string& panelName = chosen->second.panelName;
    // On the first selection there is no old index; 0 belongs to no tab, so the condition gets an
    // empty name.
    const engine::Value allowed = _changConditionFunc(_panel, panelName, getTabNameByIndex(_oldTabSelectIndex.value_or(0)));
    // Only a boolean true lets the switch through; a number such as 1 refuses it. Nothing has
    // changed yet, so a refusal leaves the old tab and panel as they were.
    if (!(allowed.isBool() && allowed.asBool())) {
        framework::logger::info("--条件未满足，不可切换到标签%s", panelName);
        return;
    }
    if (_oldTabSelectIndex) {
        setSelectedLook(*_oldTabSelectIndex, false);
        if (auto name = getTabNameByIndex(*_oldTabSelectIndex)) {
            if (framework::BasicPanel* old = _panel.getPanel(*name)) {
                // Visibility is tested before hide, which would change the answer. hideCallBack
                // runs whether the panel was visible or not.
                if (old->isVisible()) old->hideVisibleCallBack();
                old->hideCallBack();
                old->hide();
            }
        }
    }
    setSelectedLook(index, true);
    // If the panel can't be found, the tab is still marked as selected.
    if (framework::BasicPanel* shown = _panel.getPanel(panelName)) {
        shown->show();
        shown->setTouchEnabled(false);
        shown->onTabChangeEvent(*this, nullptr);
    }
    // Set last, so getCurPanelName still names the previous tab while the panels' show and hide
    // callbacks run.
    _curTabSelectIndex = index;
    _oldTabSelectIndex = index;
}

std::optional<std::string> UITabControl::getCurPanelName() const {
    return _curTabSelectIndex ? getTabNameByIndex(*_curTabSelectIndex) : std::nullopt;
}

// An index without a tab gives an empty result, which callers use as their test for an existing
// tab.
std::optional<std::string> UITabControl::getTabNameByIndex(int index) const {
    auto it = _tabItemList.find(index);
    if (it == _tabItemList.end()) return std::nullopt;
    return it->second.panelName;
}

void UITabControl::updateTabName(const std::string& panelName, const std::string& title) {
    auto it = _tabItemIndexMap.find(panelName);
    if (it == _tabItemIndexMap.end()) return;
    // Both looks get the title, so it stays the same when the selection changes.
    for (const char* name : {"tabBtn1", "tabBtn2"}) {
        if (engine::Button* b = button(it->second, name)) b->setTitleText(title);
    }
}

void UITabControl::setItemCount(int index, bool show, int count) {
    if (_tabItemList.find(index) == _tabItemList.end()) return;
    engine::Widget* tip = getTabItem(index)->getChildWidgetByName("Image_tip");
    if (!tip) return;
    // A count of 0 hides the badge even when show is true.
    if (!show || count == 0) {
        tip->setVisible(false);
        return;
    }
    tip->setVisible(true);
    if (auto* text = dynamic_cast<engine::Text*>(tip->getChildWidgetByName("count"))) {
        text->setString(std::to_string(count));
    }
}

// Hides the old tab's panel without the hide callbacks and moves only the old index. The current
// index stays, so setTabSelect still ignores a request for that same tab.
void UITabControl::setOldSelectIndex(int index) {
    if (_oldTabSelectIndex) {
        setSelectedLook(*_oldTabSelectIndex, false);
        if (auto name = getTabNameByIndex(*_oldTabSelectIndex)) {
            if (framework::BasicPanel* old = _panel.getPanel(*name)) old->hide();
        }
    }
    _oldTabSelectIndex = index;
}

void UITabControl::resetTabBgSize() {
    if (!_tabBg) return;
    const double s = framework::NodeUtils::getAdaptiveScale();
    _tabBg->setContentSize(_defaultSize);
    // The recorded x is divided by the adaptive scale here and in setDownOffset, so both put the
    // background at the same x.
    _tabBg->setPosition({_defaultPos.x / s, _defaultPos.y});
    setDownLineStatus(false);
}

void UITabControl::setDownOffset(double h) {
    if (!_tabBg) return;
    const double s = framework::NodeUtils::getAdaptiveScale();
    // Works from the recorded size, so repeated calls do not add up. At scale 1, height 800, y 400
    // and h 100 give height 700 and y 450: a centre-anchored background keeps its top at 800 and
    // loses 100 at the bottom.
    _tabBg->setContentSize({_defaultSize.width, _defaultSize.height - h / s});
    _tabBg->setPosition({_defaultPos.x / s, _defaultPos.y + h / s / 2 / s});
    setDownLineStatus(true);
}

// The line "Image_1" is shown while the background is shortened and hidden again by
// resetTabBgSize.
void UITabControl::setDownLineStatus(bool shown) {
    if (!_tabBg) return;
    if (engine::Widget* line = _tabBg->getChildWidgetByName("Image_1")) line->setVisible(shown);
}

}  // namespace component
