#pragma once
// The ordnance improvement screen's frame: the full-screen frame titled
// "parts" over the strengthen, remould and evolve tabs. It holds the part
// view record the pages read when they are shown. The evolve tab opens only
// for a quality-4 part of remould level 4 or more whose row can evolve;
// otherwise it says why and the page shown stays.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PartsStrengthenPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PartsStrengthenPanel";
    static constexpr const char* TITLE_IMAGE = "parts";
    static constexpr int TAB_TEXTS[] = {8301, 8302, 8303};
    static constexpr int EVOLVE_REFUSED_TEXT = 8229;
    static constexpr int EVOLVING_QUALITY = 4;
    static constexpr int EVOLVING_REMOULD = 4;

    PartsStrengthenPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "PartsStrengthenPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // {data: the part view record, index: 1 strengthen, 2 remould, 3 evolve (else strengthen)}.
    void updatePanelInfo(const engine::Value& opening);
    void updateData(const engine::Value& record);
    engine::Value getData();
    // The tabs' switch condition.
    bool onTabItemClicked(const std::string& panelName);
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
    engine::Value _data;
};

}  // namespace game
