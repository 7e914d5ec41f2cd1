#pragma once
// The counsellor recruiting's view: the main panel, shown on every opening,
// the draw's result panel over it and the card of one type.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class ConsigliereRecruitPanel;

class ConsigliereRecruitView : public framework::BasicView {
public:
    explicit ConsigliereRecruitView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "ConsigliereRecruitView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    ConsigliereRecruitPanel* getMainPanel();
    void onRecruitingResp(const engine::Value& reply);
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
