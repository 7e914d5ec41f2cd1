#pragma once
// The slot machine's reward list, a popup shown with reward records
// {power, typeid, num}: two to a row, each with its icon, its name in its
// quality's colour and its count.
#include <vector>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PullBarRewardPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PullBarRewardPanel";
    static constexpr int CONTENT_HEIGHT = 750, TITLE_TEXT = 338;

    PullBarRewardPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "PullBarRewardPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& rewards) override;
    void renderRow(const engine::Value& args);

private:
    void showHalf(engine::Widget* half, const engine::Value& reward);

    std::vector<engine::RefPtr<component::UIIcon>> _icons;
};

}  // namespace game
