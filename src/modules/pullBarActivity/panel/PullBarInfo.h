#pragma once
// The slot machine's reward table, a popup shown with a reward group: one
// row per LaBaShowRewardConfig row of the group, the row's symbol as many
// times as it counts, and the soldiers it is worth.
#include <cstdint>
#include <vector>

#include "component/UIIcon.h"
#include "component/UIOtherIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PullBarInfo : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PullBarInfo";
    static constexpr int CONTENT_HEIGHT = 750, TITLE_TEXT = 1325;

    PullBarInfo(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "PullBarInfo") {}

    void finalize() override;
    void initPanel() override;
    // `data` is the reward group.
    void onShowHandler(const engine::Value& data) override;
    void renderRow(const engine::Value& args);
    int64_t getGroup();

private:
    int64_t _group = 0;
    std::vector<engine::RefPtr<component::UIOtherIcon>> _symbols;
    std::vector<engine::RefPtr<component::UIIcon>> _icons;
};

}  // namespace game
