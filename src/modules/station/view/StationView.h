#pragma once
// The garrison screen's view: its one panel, shown with the open record on
// every show; the march-time reply reaches the panel only while it is shown.
#include "framework/module/BasicView.h"

namespace game {

class StationPanel;

class StationView : public framework::BasicView {
public:
    explicit StationView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "StationView") {}

    StationPanel* getStationPanel();

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    // The 80012 reply {x, y, time}.
    void setSolidertime(const engine::Value& reply);
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
