#pragma once
// How an equipment item reads wherever the generals screen draws it: its
// type row (WarriorsConfig by typeid) and level row (WarriorProConfig by
// level and quality), the bonus of its attribute in hundredths of a per
// cent, shown divided by 100 with "%" (110 reads 1.1%), its quality frame and
// picture, and the caption of an attribute (text 720 + its id).
//
// EquipFrameEffects keeps the looping frame animation a type row names in
// `effectbigframe` over each frame it is asked to draw: another name
// replaces the one playing, the same name restarts it, none removes it.
// The animation's node over the frame bears the animation's name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "component/UIMovieClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "game/manager/ConfigTable.h"

namespace engine {
class Widget;
}

namespace game {

class ConfigDataManager;

namespace EquipItemLook {

inline constexpr int CAPTION_TEXT_BASE = 720;
// A list cell of an item, and the cell chosen.
inline constexpr const char* CELL_NORMAL = "images/equip/equipNormal.png";
inline constexpr const char* CELL_PRESSED = "images/equip/equipPress.png";

ConfigRow typeRow(ConfigDataManager& tables, const engine::Value& item);
ConfigRow levelRow(ConfigDataManager& tables, const engine::Value& item);
// The level row's value in the attribute's column; 0 for an attribute of none.
double bonusOf(const ConfigRow& levelRow, int64_t attribute);
double bonusOf(ConfigDataManager& tables, const engine::Value& item);
std::string percentText(double hundredths);
std::string framePicture(int64_t quality);
std::string iconPicture(const ConfigRow& typeRow);
// A list row of two item cells ("item1", "item2") shows one cell per item of
// its row, each filled by `fill`; a row of one item hides its second cell.
void showRowOfTwo(engine::Widget* row, const engine::Value& items,
                  const std::function<void(engine::Widget* cell, const engine::Value& item)>& fill);

}  // namespace EquipItemLook

class EquipFrameEffects {
public:
    static constexpr double ANCHOR_X = 0.06, ANCHOR_Y = 0.1;

    EquipFrameEffects() = default;
    EquipFrameEffects(const EquipFrameEffects&) = delete;
    EquipFrameEffects& operator=(const EquipFrameEffects&) = delete;
    ~EquipFrameEffects() { finalize(); }

    void update(engine::Node* frame, const ConfigRow& typeRow);
    void remove(engine::Node* frame);
    void finalize();

private:
    struct Effect {
        engine::WeakRef<engine::Node> frame;
        std::unique_ptr<component::UIMovieClip> clip;
    };
    std::map<const engine::Node*, Effect> _effects;
};

}  // namespace game
