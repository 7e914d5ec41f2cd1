#pragma once
// The legion intelligence's view: the frame with its two tabs, shown again
// on every show of the module, and the store's event handed to both tabs,
// of which only the one shown redraws.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class LegionAdvicePanel;
class LegionAdviceArmyPanel;
class LegionAdvicePeoplePanel;

class LegionAdviceView : public framework::BasicView {
public:
    explicit LegionAdviceView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "LegionAdviceView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    LegionAdvicePanel* getLegionAdvicePanel();
    LegionAdviceArmyPanel* getArmyPanel();
    LegionAdvicePeoplePanel* getPeoplePanel();

    void updateAdvice();
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
