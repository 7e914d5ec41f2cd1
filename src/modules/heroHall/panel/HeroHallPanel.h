#pragma once
// The generals hall's tab frame: the full-screen frame titled "jiangjunfu"
// over the training and the formations tabs. Every show turns to the
// training tab.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroHallPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroHallPanel";
    static constexpr const char* TITLE_IMAGE = "jiangjunfu";
    static constexpr int TRAIN_TAB_TEXT = 290003;
    static constexpr int FORMATION_TAB_TEXT = 290001;

    HeroHallPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "HeroHallPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // Hands a change of the heroes to the tab that is shown.
    void onUpdateView();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
