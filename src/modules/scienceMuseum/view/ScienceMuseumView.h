#pragma once
// The academy screen's view: the frame, shown as the view is built, and its
// two tabs. While the screen is shown it alone hears changes of the viewed
// building (the academy) and passes them to the title, the build tab and the
// research list; hiding it drops that listener and returns to the build tab.
#include "framework/module/BasicView.h"

namespace game {

class ScienceBuildPanel;
class ScienceMuseumPanel;
class ScienceResearchPanel;

class ScienceMuseumView : public framework::BasicView {
public:
    explicit ScienceMuseumView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "ScienceMuseumView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void onCloseView() override;
    void onUpdateBuildingInfo();

    ScienceMuseumPanel* getScienceMuseumPanel();
    ScienceBuildPanel* getScienceBuildPanel();
    ScienceResearchPanel* getScienceResearchPanel();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
