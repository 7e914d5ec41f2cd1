#pragma once
// The legion help list's view: its one panel, shown when a list arrives.
#include "framework/module/BasicView.h"

namespace game {

class LegionHelpPanel;

class LegionHelpView : public framework::BasicView {
public:
    explicit LegionHelpView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "LegionHelpView") {}

    LegionHelpPanel* getLegionHelpPanel();
    void updateBuildHelpInfos(const engine::Value& infos);
    // An accepted help reply; reaches the panel only while it is shown.
    void onHelpResp();
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
