#pragma once
// The legion melee rankings' reward pop-up: the rows of CRankingRewardConfig
// of the ranking's reward group in ID order, each with its places ("第1名",
// "第4-5名") and up to three rewards, each an item icon with its name and
// count. Shown again with the group it drew, it changes nothing; another
// group rebuilds it.
#include <array>
#include <map>
#include <optional>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsRankRewardPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WarlordsRankRewardPanel";
    static constexpr int CONTENT_HEIGHT = 768;
    static constexpr int TITLE_TEXT = 1325, ONE_PLACE_TEXT = 250027, PLACES_TEXT = 250028;
    static constexpr int CELLS = 3;

    WarlordsRankRewardPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "WarlordsRankRewardPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& group) override;

    void renderRow(const engine::Value& args);
    // How many times the list was built, for the rule that the same group draws nothing.
    int builds();

private:
    std::optional<engine::Value> _group;
    // The icons of each row widget's cells, made once and updated after.
    std::map<const engine::Widget*, std::array<engine::RefPtr<component::UIIcon>, CELLS>> _icons;
    int _builds = 0;
};

}  // namespace game
