#pragma once
// The legion melee battlefield's view: the tab frame, the three report tabs
// and the personal fights pop-up. A change of the reports redraws the tabs
// on show (legion, personal, whole server); a tab not on show is drawn fresh
// when next selected.
#include "framework/module/BasicView.h"

namespace game {

class WarlordsFieldAllPanel;
class WarlordsFieldLegionPanel;
class WarlordsFieldPanel;
class WarlordsFieldPerFightPanel;
class WarlordsFieldPerPanel;

class WarlordsFieldView : public framework::BasicView {
public:
    explicit WarlordsFieldView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "WarlordsFieldView") {}

    WarlordsFieldPanel* getWarlordsFieldPanel();
    WarlordsFieldAllPanel* getWarlordsFieldAllPanel();
    WarlordsFieldLegionPanel* getWarlordsFieldLegionPanel();
    WarlordsFieldPerPanel* getWarlordsFieldPerPanel();
    WarlordsFieldPerFightPanel* getWarlordsFieldPerFightPanel();

    void selectAllTab();
    void onFightInfosChange();
    void onComBatProgress();
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
