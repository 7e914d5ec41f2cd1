#pragma once
// The emperor award's view: its one panel, shown on every opening and again
// after every accepted claim.
#include "framework/module/MainPanelView.h"

namespace game {

class EmperorAwardPanel;

class EmperorAwardView : public framework::MainPanelView {
public:
    explicit EmperorAwardView(const engine::RefPtr<engine::Node>& root);
    EmperorAwardPanel* getEmperorAwardPanel();
    void updatePanel();

protected:
    void registerPanels() override;
};

}  // namespace game
