#pragma once
// The evolve page: the part and the part its row evolves into
// (`advancetarget`), the two pieces it takes (the first two triples of
// `advanceitem`), held over needed, and the materials it gives back at its
// remould level (AdvanceRemouldConfig), or a tip where none are given. The
// request goes out whatever is held, the server decides. The needs drawn
// last stay between redraws: redrawn for a part that cannot evolve, the
// page rewrites their held counts and empties the target's name.
#include <array>
#include <string>
#include <vector>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PartsEvolvePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PartsEvolvePanel";
    static constexpr int TIP_TEXTS[] = {12000, 12001, 12002};

    PartsEvolvePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "PartsEvolvePanel") {}

    void finalize() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void updatePanelInfo(const engine::Value& record);
    void onEvolveBtnClicked();
    void onTipBtnClicked();

    // The return icons shown, in order.
    std::vector<component::UIIcon*> getReturns();

private:
    void showNeed(int slot, const engine::Value& need, bool plain);
    void getEvolveBackConfigData();

    engine::Value _data;
    int64_t _isadvace = 0;
    engine::Value _need1, _need2;
    engine::RefPtr<component::UIIcon> _partIcon, _targetIcon;
    std::array<engine::RefPtr<component::UIIcon>, 2> _needIcons;
    std::vector<engine::RefPtr<component::UIIcon>> _returnIcons;
};

}  // namespace game
