#pragma once
// The open-server gift's view: its one panel, shown on every opening; the
// role store's record updates redraw it.
#include "framework/module/BasicView.h"

namespace game {

class OpenServerGiftPanel;

class OpenServerGiftView : public framework::BasicView {
public:
    explicit OpenServerGiftView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "OpenServerGiftView") {}
    OpenServerGiftPanel* getOpenServerGiftPanel();
    void updaOpenServerGiftView();
    void hideModuleHandler();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
