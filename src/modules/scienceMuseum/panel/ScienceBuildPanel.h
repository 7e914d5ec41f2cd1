#pragma once
// The academy screen's build tab: the academy's own upgrade, shown on the
// frame's full black background.
#include "framework/module/BasicPanel.h"

namespace game {

class ScienceBuildPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ScienceBuildPanel";

    ScienceBuildPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ScienceBuildPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void onUpdateBuildingInfo();
};

}  // namespace game
