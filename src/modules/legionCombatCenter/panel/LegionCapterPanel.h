#pragma once
// The combat centre's chapter tab: the legion dungeon's chapters two to a
// row, each with its picture, its name and a box while boxes wait. An open
// chapter shows its events and boxes left and opens the dungeon map on
// itself; a locked one names the chapter before it and takes no tap. The
// bottom line counts the challenges left. The tab draws what the legion
// dungeon holds on every show and on its updates while shown.
#include <map>

#include "component/UICCBLayer.h"
#include "component/TipLineLabel.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class LegionCapterPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionCapterPanel";
    static constexpr const char* DUNGEON_MODULE = "DungeonXModule";
    static constexpr const char* BOX_EFFECT = "rgb-jiangli-baoxiang";
    static constexpr int EVENTS_TEXT = 3601;
    static constexpr int BOXES_TEXT = 3602;
    static constexpr int LOCKED_TEXT = 3603;
    static constexpr int CHALLENGES_TEXT = 3604;
    static constexpr int TIP_TEXT = 3605;
    static constexpr int BOTTOM_FONT = 20;
    static constexpr int ROW_FONT = 18;

    LegionCapterPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionCapterPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void onChapterUpdate();
    void renderRow(const engine::Value& args);
    void onStartTouch(const engine::Value& touch);

private:
    void drawHalf(engine::Widget* half, const engine::Value& chapter);

    engine::ListView* _listView = nullptr;
    engine::RefPtr<component::TipLineLabel> _leftLine;
    // The box effect of each half's box, made on its first box.
    std::map<const engine::Node*, engine::RefPtr<component::UICCBLayer>> _boxEffects;
};

}  // namespace game
