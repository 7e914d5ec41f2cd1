#pragma once
// Another legion's detail over the all-legions tab: the row's name, place,
// level and members at once, then the leader, join type, head, joining
// conditions and declaration from the detail answer. No join control: the
// player is in a legion already. An answer is drawn whichever legion it is
// for; until the first one the detail fields stay empty.
#include "component/UIHeadImg.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionOtherInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionOtherInfoPanel";
    static constexpr int CONTENT_HEIGHT = 560;
    static constexpr int TITLE_TEXT = 3021;
    static constexpr int LEVEL_TEXT = 3200;
    static constexpr int JOIN_TYPE_TEXT = 3110;
    static constexpr int NO_NOTICE_TEXT = 3007;

    LegionOtherInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "LegionOtherInfoPanel") {}

    void finalize() override;
    void initPanel() override;
    // A short legion record of the list.
    void onShowHandler(const engine::Value& record) override;
    // The detailInfo of a good 220101 answer.
    void updateDetailInfoPanel(const engine::Value& detail);

private:
    engine::Value _id;
    engine::RefPtr<component::UIHeadImg> _head;
};

}  // namespace game
