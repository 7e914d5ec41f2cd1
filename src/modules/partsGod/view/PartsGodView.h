#pragma once
// The forging event's view: its one panel, shown when the view is built;
// every show of the module runs the panel's show step again. It keeps the
// activity id the module was opened with and the score (`jifen`) of the last
// forge reply since it was built, null before the first.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class PartsGodCreatePanel;

class PartsGodView : public framework::BasicView {
public:
    explicit PartsGodView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "PartsGodView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    PartsGodCreatePanel* getCreatePanel();
    void setActivityId(const engine::Value& activityId) { _activityId = activityId; }
    const engine::Value& getActivityId() const { return _activityId; }
    const engine::Value& getScore() const { return _score; }

    // The store's events.
    void onGetRewardResp(const engine::Value& reply);
    void onSetFree();

    // The panel's requests to the module.
    void hideModuleHandler();
    void sendCreateReq(const engine::Value& record);

protected:
    void registerPanels() override;
    void initView() override;

private:
    // The panel when it is shown, else null.
    PartsGodCreatePanel* shownCreatePanel();

    engine::Value _activityId;
    engine::Value _score;
};

}  // namespace game
