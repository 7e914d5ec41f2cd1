#pragma once
// The popular support view: its one popup, shown on every opening; the
// replies and attribute changes go to it while it is shown.
#include "framework/module/MainPanelView.h"

namespace game {

class PopularSupportPanel;

class PopularSupportView : public framework::MainPanelView {
public:
    explicit PopularSupportView(const engine::RefPtr<engine::Node>& root);
    PopularSupportPanel* getPopularSupportPanel();
    void onRefreshResp(const engine::Value& reply);
    void onClaimResp(const engine::Value& reply);
    void drawCounts();

protected:
    void registerPanels() override;
};

}  // namespace game
