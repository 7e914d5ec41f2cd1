/*
 * Turns an item and its config rows into the texts, numbers and picture paths that panels draw,
 * and manages the animations over item frames. The free functions keep no state: callers look up a
 * row once and pass it on, or let the item form of bonusOf do the lookup. EquipFrameEffects owns
 * one clip per frame, and whoever holds it calls update or remove each time a frame's content
 * changes.
 */
#include "modules/equip/panel/EquipItemLook.h"

#include "engine/ui/WidgetPath.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "game/const/SoliderPowerDefine.h"
#include "game/manager/ConfigDataManager.h"

namespace game {

namespace EquipItemLook {

ConfigRow typeRow(ConfigDataManager& tables, const engine::Value& item) {
    return tables.getConfigById("WarriorsConfig", item["typeid"]);
}

ConfigRow levelRow(ConfigDataManager& tables, const engine::Value& item) {
    return tables.getInfoFindByTwoKey("WarriorProConfig", "lv", item["level"], "quality",
                                      item["quality"]);
}

double bonusOf(const ConfigRow& levelRow, int64_t attribute) {
    const auto column = SoliderPowerDefine::equipAttribute(static_cast<int>(attribute));
    // An attribute without a column and a level and quality without a row both count as no bonus.
    if (!column || !levelRow) return 0;
    return levelRow[*column].asReal();
}

double bonusOf(ConfigDataManager& tables, const engine::Value& item) {
    return bonusOf(levelRow(tables, item), item["upproperty"].asInt());
}

std::string percentText(double hundredths) {
    return framework::plainNumberText(hundredths / 100) + "%";
}

std::string framePicture(int64_t quality) {
    return "images/gui/Frame_character" + std::to_string(quality) + "_none.png";
}

std::string iconPicture(const ConfigRow& typeRow) {
    return "images/general/" + framework::plainNumberText(typeRow["icon"]) + ".png";
}

void showRowOfTwo(engine::Widget* row, const engine::Value& items,
                  const std::function<void(engine::Widget* cell, const engine::Value& item)>& fill) {
    // The index advances even when a cell is not found, so "item2" still gets the second item.
    // Items past the second are not drawn.
    std::size_t k = 0;
    for (const char* name : {"item1", "item2"}) {
        engine::Widget* cell = engine::findWidgetByPath(row, name);
        const bool has = k < items.size();
        framework::setShown(cell, has);
        if (cell && has) fill(cell, items.at(k));
        ++k;
    }
}

}  // namespace EquipItemLook

void EquipFrameEffects::update(engine::Node* frame, const ConfigRow& typeRow) {
    if (!frame) return;
    const std::string name = typeRow ? typeRow.getText("effectbigframe") : std::string();
    if (name.empty()) {
        remove(frame);
        return;
    }
    auto it = _effects.find(frame);
    // The map key is a bare address, which a new node may get after the old frame is destroyed.
    // The weak reference no longer yields the frame then, so the stale clip is dropped instead of
    // being taken for the new node's. A clip of another name goes the same way.
    if (it != _effects.end() && (it->second.frame.get() != frame || !it->second.clip ||
                                 it->second.clip->getName() != name)) {
        _effects.erase(it);
        it = _effects.end();
    }
    if (it == _effects.end()) {
        auto clip = std::make_unique<component::UIMovieClip>(name);
        clip->setParent(frame);
        clip->setName(name);
        clip->setAnchorPoint(ANCHOR_X, ANCHOR_Y);
        clip->setScale(1);
        it = _effects.emplace(frame, Effect{engine::WeakRef<engine::Node>(frame), std::move(clip)})
                 .first;
    }
    // Reached by a new clip and a kept one alike, so drawing the same item again starts its
    // animation over.
    it->second.clip->play(true);
}

// The pointer serves as a key and is not followed, so a frame without an effect changes nothing.
// Erasing the entry destroys its clip.
void EquipFrameEffects::remove(engine::Node* frame) { _effects.erase(frame); }

void EquipFrameEffects::finalize() { _effects.clear(); }

}  // namespace game
