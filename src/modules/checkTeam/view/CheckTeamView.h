#pragma once
// The task-team detail screen's view: its one panel, filled on every show
// with the record the screen was opened with.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class CheckTeamPanel;

class CheckTeamView : public framework::BasicView {
public:
    explicit CheckTeamView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "CheckTeamView") {}

    CheckTeamPanel* getCheckTeamPanel();

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
