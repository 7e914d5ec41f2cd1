#pragma once
// The unlock popup's view: its one panel, handed {openType, openLevel} at
// every show.
#include "framework/module/BasicView.h"

namespace game {

class UnlockPanel;

class UnlockView : public framework::BasicView {
public:
    explicit UnlockView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "UnlockView") {}
    UnlockPanel* getUnlockPanel();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
