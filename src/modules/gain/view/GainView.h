#pragma once
// The buffs screen's view: the frame and the list, both shown on every show
// of the module; the list then runs its show handling (the ruin row, the
// scroll to the top) and matches the buffs. A buff change is matched only
// while the list is visible.
#include "framework/module/BasicView.h"

namespace game {

class GainPanel;
class GainInfoPanel;

class GainView : public framework::BasicView {
public:
    explicit GainView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "GainView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    GainPanel* getGainPanel();
    GainInfoPanel* getGainInfoPanel();

    void onItemBuffUpdate();
    void onItemReq(const engine::Value& request);
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
