#pragma once
// The ordnance improvement screen's view: the tab frame, shown when the view
// is built, and its three pages. Each opening hands the frame the part and
// the page to turn to; a changed part goes to the frame and to every shown
// page, a redraw without one only to the strengthen page.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class PartsStrengthenPanel;

class PartsStrengthenView : public framework::BasicView {
public:
    explicit PartsStrengthenView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "PartsStrengthenView") {}

    // `data`: {data: the part pop-up's record, index: 1 strengthen, 2 remould, 3 evolve}.
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    // A part record (a changed part) or nothing (redraw the strengthen page from its own).
    void updateData(const engine::Value& part);
    // A part view record {parts, configData, num, power, typeid} or nothing.
    void updatePanelInfo(const engine::Value& record);
    void updateRoleInfoHandler();
    void hideModuleHandler();

    PartsStrengthenPanel* getMainPanel();

protected:
    void registerPanels() override;
    void initView() override;

private:
    // The page when it has been built and is shown, else null.
    template <class Page>
    Page* shownPage();
};

}  // namespace game
