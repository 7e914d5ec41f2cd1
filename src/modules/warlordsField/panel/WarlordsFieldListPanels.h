#pragma once
// The battlefield's three report tabs, twins on one base: each draws its
// list of the battle activity store in a UIFightInfosPanel on every show and
// on every change of the reports while shown, with a tip button of 18 lines.
// The whole server's and the legion's tabs lead back to the lobby's sign-up
// list; the whole server's tab also shows the fight's progress: stages done
// of all, or the seconds to the next stage, counted from the first moment a
// waiting record was applied (its anchor outlives hiding the tab, and a new
// one is made only after a countdown ended). The personal tab leaves out the
// winner's rows and opens the pop-up of the player's own duels.
#include <optional>

#include "component/UIFightInfosPanel.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsFieldListPanel : public framework::BasicPanel {
public:
    static constexpr int FIRST_TIP_TEXT = 280152, TIP_LINES = 18;

    WarlordsFieldListPanel(framework::BasicView& view, const std::string& name, int list)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "WarlordsFieldListPanel"), _list(list) {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    virtual void drawReports();
    component::UIFightInfosPanel* getFightInfos();

protected:
    engine::Value reports();
    virtual void onBottomButton();

private:
    void onTipTouch();
    void onSignTouch();

    int _list;
    engine::RefPtr<component::UIFightInfosPanel> _infos;
};

class WarlordsFieldAllPanel : public WarlordsFieldListPanel {
public:
    static constexpr const char* NAME = "WarlordsFieldAllPanel";
    static constexpr int ROUNDS_TEXT = 330000, NEXT_ROUND_TEXT = 330001;
    static constexpr int TICK_MS = 1000;

    WarlordsFieldAllPanel(framework::BasicView& view, const std::string& name)
        : WarlordsFieldListPanel(view, name, 1) {}

    void onHideHandler() override;
    void drawReports() override;
    void applyProgress();
    void onCountdownTick();

private:
    std::optional<double> _anchorStart;
    double _anchorLength = 0;
    engine::Callback _tick;
};

class WarlordsFieldLegionPanel : public WarlordsFieldListPanel {
public:
    static constexpr const char* NAME = "WarlordsFieldLegionPanel";

    WarlordsFieldLegionPanel(framework::BasicView& view, const std::string& name)
        : WarlordsFieldListPanel(view, name, 2) {}
};

class WarlordsFieldPerPanel : public WarlordsFieldListPanel {
public:
    static constexpr const char* NAME = "WarlordsFieldPerPanel";

    WarlordsFieldPerPanel(framework::BasicView& view, const std::string& name)
        : WarlordsFieldListPanel(view, name, 3) {}

    void drawReports() override;

protected:
    void onBottomButton() override;
};

}  // namespace game
