#pragma once
// The legion melee battlefield's frame: the full-screen page titled
// "fightGround" with its close button and the tabs of the whole server
// ("全服"), the legion ("军团") and the player ("个人"); the whole server's
// tab is selected when it is built and at every opening, and when it is
// already on show it reads its rows and progress again.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsFieldPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WarlordsFieldPanel";
    static constexpr const char* TITLE_IMAGE = "fightGround";

    WarlordsFieldPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "WarlordsFieldPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void selectAllTab();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
