#pragma once
// The legion intelligence's frame: the black full-screen background titled
// "legionAdvice", its close button and the two tabs, the battle reports and
// the member events. Every show lands on the battle reports, drawn afresh
// from the store.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionAdvicePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionAdvicePanel";
    static constexpr const char* TITLE_IMAGE = "legionAdvice";
    static constexpr int ARMY_TAB_TEXT = 3500;
    static constexpr int PEOPLE_TAB_TEXT = 3501;

    LegionAdvicePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LegionAdvicePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
