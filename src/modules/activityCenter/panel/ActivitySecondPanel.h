#pragma once
// The activity centre's second tab, the server-wide battle activities: the
// battle activity list component under the tab bar, made the first time the
// tab is shown and kept for the centre's life, handed the store's list again
// on every later show and on every change of that list while the tab is on
// screen. A tapped activity is the component's to open.
#include "component/UIBattleActivityPanel.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ActivitySecondPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ActivitySecondPanel";

    ActivitySecondPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ActivitySecondPanel") {}

    void finalize() override;
    void onShowHandler(const engine::Value& data) override;

    void newBattleActivity();
    component::UIBattleActivityPanel* getBattleActivityList();

private:
    engine::RefPtr<component::UIBattleActivityPanel> _list;
};

}  // namespace game
