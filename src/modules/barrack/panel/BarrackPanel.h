#pragma once
// The barracks screen's tab shell: the full-screen frame with the title
// image of the building kind and the building's level, the close button
// (published as "closeBtn" for the tutorial), and the tab strip of the build, produce and queue tabs, whose labels
// name the building kind (texts 8<type>1 to 8<type>3).
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class BarrackPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "BarrackPanel";
    static constexpr int BUILD_TAB_TEXT = 801;
    static constexpr int PRODUCE_TAB_TEXT = 802;
    static constexpr int QUEUE_TAB_TEXT = 803;

    BarrackPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "BarrackPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void onSetTitle();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
