#pragma once
// The popular support view: its one popup, shown on every opening; the
// replies and attribute changes go to it while it is shown.
#include "framework/module/BasicView.h"

namespace game {

class PopularSupportPanel;

class PopularSupportView : public framework::BasicView {
public:
    explicit PopularSupportView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "PopularSupportView") {}
    PopularSupportPanel* getPopularSupportPanel();
    void onRefreshResp(const engine::Value& reply);
    void onClaimResp(const engine::Value& reply);
    void drawCounts();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
