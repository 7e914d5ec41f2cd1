#pragma once
// The activity hall's view: its one panel, shown on every show of the
// module; the store's list and record changes reach the panel, which draws
// nothing while it is hidden. The module gives the selection of each open
// before the panel shows; the panel takes it on that show.
#include <optional>
#include <utility>

#include "framework/module/BasicView.h"

namespace game {

class ActivityPanel;

class ActivityView : public framework::BasicView {
public:
    explicit ActivityView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "ActivityView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    ActivityPanel* getActivityPanel();

    void onGetAllInfosResp(const engine::Value& list);
    void updateOne(const engine::Value& record);
    void setBeginIndex(const engine::Value& activityId) { _beginIndex = activityId; }
    std::optional<engine::Value> takeBeginIndex() { return std::exchange(_beginIndex, std::nullopt); }
    void hideModuleHandler();

protected:
    void registerPanels() override;

private:
    std::optional<engine::Value> _beginIndex;
};

}  // namespace game
