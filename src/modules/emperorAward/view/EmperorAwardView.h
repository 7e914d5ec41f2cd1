#pragma once
// The emperor award's view: its one panel, shown on every opening and again
// after every accepted claim.
#include "framework/module/BasicView.h"

namespace game {

class EmperorAwardPanel;

class EmperorAwardView : public framework::BasicView {
public:
    explicit EmperorAwardView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "EmperorAwardView") {}
    EmperorAwardPanel* getEmperorAwardPanel();
    void updatePanel();
    void hideModuleHandler();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
