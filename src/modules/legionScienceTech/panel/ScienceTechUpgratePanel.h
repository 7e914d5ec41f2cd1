#pragma once
// The science's contribution dialog for one tech: its icon, name, effect,
// level and experience bar (empty once the tech stands at the building's
// level), and each kind's next contribution of the day on the science's own
// counts, with the player's amount against the cost. A kind's button works
// while the kind is not used up and the tech is below the building's level.
// Shown again without a record (the module shown again) it keeps what it
// shows; it stays open across contributions until its own close.
#include <cstdint>
#include <string>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"

namespace engine {
class ListView;
}

namespace game {

class ScienceTechUpgratePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ScienceTechUpgratePanel";
    static constexpr int CONTENT_HEIGHT = 840;
    static constexpr int TITLE_TEXT = 3207;
    static constexpr int LEVEL_TEXT = 3200;

    ScienceTechUpgratePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ScienceTechUpgratePanel") {}

    void finalize() override;
    void initPanel() override;
    // The record is {entry, row, need, top} as the window drew them.
    void onShowHandler(const engine::Value& record) override;

    void renderRow(const engine::Value& args);
    void onContributeTouch(const engine::Value& touch);
    // The cost row of the last contribute tap.
    engine::Value getPending() {
        GC_PANEL_GUARD(engine::Value());
        return _pending;
    }
    std::string getTechName() {
        GC_PANEL_GUARD(std::string());
        return _techName;
    }

private:
    void sendPending();

    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
    framework::ZeroDivisors _zeroDivisors;
    engine::Value _top;
    int64_t _techId = 0;
    int64_t _techLevel = 0;
    std::string _techName;
    engine::Value _pending;
};

}  // namespace game
