#pragma once
// The row of tabs under a main panel: one tab per panel of the module, built
// from the layout "UITab" beside the main panel (on the module's root node,
// which releases it). Selecting a tab asks the switch condition, hides the
// previous tab's panel (after its hide hooks) and shows the chosen one. The
// tabs' buttons are published on the main panel as "tabBtn<i>" for the
// tutorial; they share one 50 ms tap lock with every other tab control,
// since the lock belongs to the handler.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/UiKit.h"

namespace component {

class UITabControl : public engine::Ref, public framework::TabControlInterface {
public:
    static constexpr int TAB_LOCK_MS = 50;
    static constexpr double MARGE = 1;

    // (main panel, panel name of the chosen tab, that of the previous tab):
    // only an answer of exactly true lets the change happen.
    using Condition = std::function<engine::Value(framework::BasicPanel&, const std::string&,
                                                  const std::optional<std::string>&)>;

    UITabControl(UiServices& services, framework::BasicPanel& mainPanel, Condition condition = {});
    ~UITabControl() override;

    void addTabPanel(const std::string& panelName, const std::string& title);
    bool setTabSelectByName(const std::string& panelName) override;
    void setTabSelect(int index);
    std::optional<std::string> getCurPanelName() const;
    std::optional<std::string> getTabNameByIndex(int index) const;
    void updateTabName(const std::string& panelName, const std::string& title);
    void setItemCount(int index, bool show, int count);
    void setOldSelectIndex(int index);
    void resetTabBgSize() override;
    void setDownOffset(double height) override;
    void setDownLineStatus(bool shown);
    engine::Node* getTabsPanel() override { return _tabsPanel; }
    void setLocalZOrder(int z) { _uiSkin->setLocalZOrder(z); }
    int getLocalZOrder() const { return _uiSkin->getLocalZOrder(); }

    std::optional<int> getCurTabSelectIndex() const { return _curTabSelectIndex; }
    engine::Widget* getTabItem(int index) const;
    UISkin& skin() { return *_uiSkin; }

private:
    struct TabItem {
        engine::RefPtr<engine::Widget> item;
        std::string panelName;
    };

    void onTabTouch(const engine::Value& event);
    void setSelectedLook(int index, bool selected);
    engine::Button* button(int index, const char* name) const;

    UiServices& _services;
    std::unique_ptr<UISkin> _uiSkin;
    framework::BasicPanel& _panel;
    engine::WeakRef<framework::BasicPanel> _panelLife;
    Condition _changConditionFunc;
    std::map<int, TabItem> _tabItemList;
    std::map<std::string, int> _tabItemIndexMap;
    int _index = 0;
    std::map<int, engine::RefPtr<engine::Widget>> _tabItems;
    engine::Widget* _tabsPanel = nullptr;
    engine::Node* _itemParent = nullptr;
    double _width = 0;
    engine::Widget* _tabBg = nullptr;
    engine::Size _defaultSize;
    engine::Vec2 _defaultPos;
    std::optional<int> _curTabSelectIndex;
    std::optional<int> _oldTabSelectIndex;
};

}  // namespace component
