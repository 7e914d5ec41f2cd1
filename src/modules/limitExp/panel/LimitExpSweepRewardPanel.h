#pragma once
// What a stopped sweep gave: each reward of the 60103 reply as its icon
// with its name, without a count.
#include <vector>

#include "component/UIIcon.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LimitExpSweepRewardPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LimitExpSweepRewardPanel";
    static constexpr int TITLE_TEXT = 4101;
    static constexpr int NAME_SIZE = 18;
    static constexpr double HEIGHT = 500;

    LimitExpSweepRewardPanel(framework::BasicView& view, const std::string& name);
    ~LimitExpSweepRewardPanel() override;

    void initPanel() override;
    void finalize() override;
    // The reply's rewards [{power, typeid, num}].
    void onShowHandler(const engine::Value& rewards) override;
    void renderRow(const engine::Value& args);

private:
    std::vector<engine::RefPtr<component::UIIcon>> _icons;
};

}  // namespace game
