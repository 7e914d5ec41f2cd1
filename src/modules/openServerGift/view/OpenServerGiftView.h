#pragma once
// The open-server gift's view: its one panel, shown on every opening; the
// role store's record updates redraw it.
#include "framework/module/MainPanelView.h"

namespace game {

class OpenServerGiftPanel;

class OpenServerGiftView : public framework::MainPanelView {
public:
    explicit OpenServerGiftView(const engine::RefPtr<engine::Node>& root);
    OpenServerGiftPanel* getOpenServerGiftPanel();
    void updaOpenServerGiftView();

protected:
    void registerPanels() override;
};

}  // namespace game
