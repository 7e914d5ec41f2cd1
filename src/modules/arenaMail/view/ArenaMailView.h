#pragma once
// The arena reports' view: the tab frame, the two lists and the detail. On
// every showing the panels on show read the arena store again. The detail
// opens over the list (normal mode) or alone over the frame (shared mode).
#include <optional>

#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class ArenaMailPanel;
class ArenaMailListPanel;
class ArenaMailInfoPanel;

class ArenaMailView : public framework::BasicView {
public:
    explicit ArenaMailView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "ArenaMailView") {}

    ArenaMailPanel* getArenaMailPanel();
    ArenaMailListPanel* getListPanel(const std::string& name);
    ArenaMailInfoPanel* getArenaMailInfoPanel();

    // Selects the personal tab.
    void setOpenModule();
    void onShareFun(const engine::Value& detail);
    void onReadMailResp(const engine::Value& detail);
    void onPerMailsUpdate();
    // Draws the list that a read mark changed, when it has been built.
    void onMailRead(int64_t type);
    void hideModuleHandler();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
