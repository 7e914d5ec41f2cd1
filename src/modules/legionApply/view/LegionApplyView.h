#pragma once
// The join-or-create window's view: the frame with its two tabs and the
// detail pop-up; it hands each good reply to the one panel that shows it.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class LegionApplyPanel;
class LegionListPanel;
class LegionCreatePanel;
class LegionApplyInfoPanel;

class LegionApplyView : public framework::BasicView {
public:
    explicit LegionApplyView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "LegionApplyView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    LegionApplyPanel* getApplyPanel();
    LegionListPanel* getListPanel();
    LegionCreatePanel* getCreatePanel();
    LegionApplyInfoPanel* getInfoPanel();

    void updateLegionList(const engine::Value& list);
    void onGetLegionInfo(const engine::Value& detail);
    void onSearchLegionInfos(const engine::Value& list);
    void onApplyResultInfo(const engine::Value& legionId, int64_t type);
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
