// The result view of the equipment recruiting panel: the items a draw
// brought, the prices of drawing again and the way back to the draw view.
#include "component/UIMovieClip.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "modules/lotteryEquip/panel/LotteryEquipPanel.h"

namespace game {

using engine::Value;

namespace {

constexpr double EFFECT_ANCHOR_X = 0.05, EFFECT_ANCHOR_Y = 0.1;

std::string slotPath(int slot) { return "Image_130/item" + std::to_string(slot); }

}  // namespace

// One flag drives all four containers, so the draw view and the result view are swapped together
// and do not mix.
void LotteryEquipPanel::showResultView(bool shown) {
    GC_PANEL_GUARD();
    framework::setShown(child("topPanel"), !shown);
    framework::setShown(child("downPanel"), !shown);
    framework::setShown(child("Image_130"), shown);
    framework::setShown(child("downPanel9"), shown);
}

void LotteryEquipPanel::updateChooseResp(const Value& result) {
    GC_PANEL_GUARD();
    // The close button's status is false for the result view and goes back to true in
    // onExitBtnTouch; the two calls belong together.
    setCloseBtnStatus(false);
    const Value equips = result["equips"];
    const bool multi = result["type"].asInt() == MULTI_DRAW;
    for (int slot = 1; slot <= RESULT_SLOTS; ++slot) {
        // The multi-draw fills slots 1 to 9 from entries 0 to 8; a single draw uses slot 5 alone
        // and takes the last entry, or null when the list is empty.
        const bool shown = multi || slot == SINGLE_SLOT;
        framework::setShown(child(slotPath(slot)), shown);
        if (!shown) continue;
        const Value id = multi ? equips.at(static_cast<std::size_t>(slot - 1))
                               : (equips.empty() ? Value() : equips.at(equips.size() - 1));
        if (id.isNull()) continue;
        const int64_t equipId = id.asInt();
        writeItem(slot, equipId);
        // The slot's entrance may redraw its widgets: the item is written again at its end.
        engine::WeakRef<LotteryEquipPanel> self(this);
        // slot and equipId are copied into the callback, as the loop has moved on by the time the
        // action ends.
        playAction("item" + std::to_string(slot), engine::Callback::bind(this, [self, slot, equipId] {
                       if (LotteryEquipPanel* panel = self.get()) panel->writeItem(slot, equipId);
                   }));
    }
    // After a multi-draw the once-again button draws a single kind 3; after a single draw it
    // repeats that type.
    _onceAgainType = multi ? KINDS : result["type"].asInt();
    updateResultLabels(result["equipLotterInfos"]);
    showResultView(true);
}

void LotteryEquipPanel::onExitBtnTouch() {
    GC_PANEL_GUARD();
    setCloseBtnStatus(true);
    showResultView(false);
}

// Fills the labels from the records sent with the result, not from _allInfos. The wish label has
// two uses: for kind 3 it holds the willNum text, for kinds 1 and 2 the free draws left.
void LotteryEquipPanel::updateResultLabels(const Value& infos) {
    GC_PANEL_GUARD();
    const std::string wish = "downPanel9/Label_106", multiPrice = "downPanel9/Label_108",
                      singlePrice = "downPanel9/Label_109";
    if (_currType == KINDS) {
        Value record;
        for (const Value& info : infos.items()) {
            const int64_t type = info["type"].asInt();
            // A record under 3 or under 4 will do; the first match is taken, and both prices are
            // worked out from its cost.
            if (type == KINDS || type == MULTI_DRAW) {
                record = info;
                break;
            }
        }
        framework::setShown(child(wish), !record.isNull());
        if (record.isNull()) {
            framework::setShown(child(multiPrice), false);
            framework::setShown(child(singlePrice), false);
            return;
        }
        setText(wish, getTextWord(TEXT_RESULT_SURE) + std::to_string(record["willNum"].asInt()) +
                          getTextWord(TEXT_RESULT_SURE_SUFFIX));
        // Both prices are hidden while a free draw is left. At a cost of 280 they read 2520 and
        // 280, written in full and not shortened.
        const bool paid = record["freeTimes"].asInt() <= 0;
        framework::setShown(child(multiPrice), paid);
        framework::setShown(child(singlePrice), paid);
        if (paid) {
            setText(multiPrice, std::to_string(MULTI_TIMES * record["cost"].asInt()));
            setText(singlePrice, std::to_string(record["cost"].asInt()));
        }
        return;
    }
    // Kinds 1 and 2 have no multi-draw, so its price goes; below, either the single price or the
    // free count shows, not both.
    framework::setShown(child(multiPrice), false);
    const Value record = kindRecord(infos, _currType);
    if (record.isNull()) {
        framework::setShown(child(wish), false);
        framework::setShown(child(singlePrice), false);
        return;
    }
    const int64_t freeTimes = record["freeTimes"].asInt();
    framework::setShown(child(singlePrice), freeTimes <= 0);
    framework::setShown(child(wish), freeTimes > 0);
    if (freeTimes > 0) {
        setText(wish, getTextWord(TEXT_RESULT_FREE) + std::to_string(freeTimes));
    } else {
        setText(singlePrice, std::to_string(record["cost"].asInt()));
    }
}

// Runs twice for a filled slot, at once and when its action ends, so the frame and the effect are
// compared with what the slot already holds. The slot must be 1 to 9, as it indexes the slot
// arrays directly. An id with no config row leaves the slot as it was.
void LotteryEquipPanel::writeItem(int slot, int64_t equipId) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    engine::Widget* item = child(slotPath(slot));
    if (!services || !game || !item) return;
    const ConfigRow row = services->configData().getConfigById("WarriorsConfig", Value(equipId));
    if (!row) return;
    TextureManager& textures = game->uiServices().textures;
    const int64_t quality = row.getInt("quality");
    if (auto* picture = child<engine::ImageView>(item, "Image_54_0"))
        textures.updateImageView(picture, "images/general/" + std::to_string(row.getInt("icon")) + ".png");
    if (auto* name = child<engine::Text>(item, "attr")) {
        name->setString(row.getText("name"));
        if (auto colour = framework::ColorUtils::getColorByQuality(static_cast<int>(quality)))
            name->setTextColor(engine::Color4B(*colour, 255));
    }
    auto* frame = child<engine::ImageView>(item, "Image_166");
    // The frame image is reloaded only when the quality differs from the slot's last one, so
    // _slotQuality must change together with the image.
    if (frame && _slotQuality[slot] != quality) {
        textures.updateImageView(frame, "images/gui/Frame_character" + std::to_string(quality) + "_none.png");
        _slotQuality[slot] = quality;
    }
    if (auto* part = child<engine::ImageView>(item, "Image_118")) {
        const int64_t mark = row.getInt("littleicon");
        textures.updateImageView(part, mark == 0 ? std::string("images/common/dot.png")
                                                 : "images/equip/type" + std::to_string(mark) + ".png");
    }
    auto& effect = _slotEffects[slot];
    const std::string effectName = row.getText("effectbigframe");
    // An item without an effect must end the one left by an earlier draw in this slot.
    if (effectName.empty()) {
        if (effect) effect->finalize();
        effect.reset();
        return;
    }
    // The same effect plays on, so the second write does not restart it.
    if (effect && effect->getName() == effectName) return;
    if (effect) effect->finalize();
    if (!frame) return;
    effect = std::make_unique<component::UIMovieClip>(effectName);
    effect->setParent(frame);
    effect->setNodeAnchorPoint(EFFECT_ANCHOR_X, EFFECT_ANCHOR_Y);
    effect->setScale(1);
    effect->play(true);
}

}  // namespace game
