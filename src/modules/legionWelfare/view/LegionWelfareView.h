#pragma once
// The legion welfare window's view: the tab frame, the daily and activity
// tabs and the activity ranking popup. It hands the module's replies on to
// the panels that have been built; a built panel that is not shown ignores
// them. Every show of the window runs the show handler of each shown panel
// again, so the frame goes back to the daily tab.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class LegionWelfarePanel;

class LegionWelfareView : public framework::BasicView {
public:
    explicit LegionWelfareView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "LegionWelfareView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    LegionWelfarePanel* getLegionWelfarePanel();

    // The welfare record of a 220012 or an accepted 220013, to both tabs.
    void updateWelfareDailyInfo(const engine::Value& record);
    // The claim state `iscangetWelf`, to the daily tab.
    void onWelfareGetResp(const engine::Value& state);
    // After an accepted 220015, to the activity tab.
    void onResourceGetResp();
    // The members' activity list of a 220012, to the ranking popup.
    void updateMenberActivity(const engine::Value& members);
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;

private:
    // The panel once its layout is loaded; null before.
    template <class Panel>
    Panel* builtPanel();
};

}  // namespace game
