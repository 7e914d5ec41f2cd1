/*
 * Turns ticked quality boxes into a list of parts or pieces to resolve. The type kept from the
 * latest showing decides which store list is read, where a candidate's quality comes from and
 * which captions are visible. Nothing is collected before confirm: getSelection then reads the
 * boxes and the store afresh, and a non-empty result goes to the view's resolve preview as one
 * batch.
 */
#include "modules/partsWarehouse/panel/PWBatchSelectPanel.h"

#include "component/UIResolvePreview.h"
#include "component/UiServices.h"
#include "engine/ui/CheckBox.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/PartsProxy.h"
#include "modules/partsWarehouse/view/PartsWarehouseView.h"

namespace game {

using engine::Value;

namespace {

std::string boxPath(int box) { return "CheckBox_" + std::to_string(box); }

}  // namespace

void PWBatchSelectPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
}

void PWBatchSelectPanel::registerEvents() {
    addTouchEventListener(child("Button_confirm"), take<&PWBatchSelectPanel::onConfirmBtnClicked>());
    addTouchEventListener(child("Button_cancel"), take<&PWBatchSelectPanel::onCancelBtnClicked>());
}

void PWBatchSelectPanel::onShowHandler(const Value& data) {
    // Stored before the captions are switched below, as they compare against it.
    if (data.isNumber()) _type = data.asInt32();
    for (int box = 1; box <= BOXES; ++box)
        if (auto* check = child<engine::CheckBox>(boxPath(box))) check->setSelected(false);
    if (engine::Node* parts = getChildByName("container_parts"))
        parts->setVisible(_type == component::UIResolvePreview::PARTS);
    if (engine::Node* pieces = getChildByName("container_piece"))
        pieces->setVisible(_type == component::UIResolvePreview::PIECES);
}

int PWBatchSelectPanel::getType() {
    GC_PANEL_GUARD(0);
    return _type;
}

// A part carries its quality in its own record, while a piece has it looked up by typeid in
// OrdnancePieceConfig. Without a game the answer is 0, which matches no box.
int64_t PWBatchSelectPanel::qualityOf(const Value& candidate) {
    GC_PANEL_GUARD(0);
    if (_type == component::UIResolvePreview::PARTS) return candidate["quality"].asInt();
    Game* game = gameOf(getView().getState());
    return game ? game->uiServices().configData.getConfigById("OrdnancePieceConfig", candidate["typeid"]).getInt("quality")
                : 0;
}

Value PWBatchSelectPanel::getSelection() {
    GC_PANEL_GUARD(Value::list());
    Value taken = Value::list();
    auto* store = proxy<PartsProxy>();
    if (!store) return taken;
    const Value candidates =
        _type == component::UIResolvePreview::PARTS ? store->getOrdnanceUnEquipInfos() : store->getPieceInfos();
    for (const Value& candidate : candidates.items()) {
        // Quality 2 gives box 1 and quality 5 gives box 4. Quality 1 gives 0 and quality 6 gives
        // 5, so both are skipped before a box is looked up.
        const int64_t box = qualityOf(candidate) - FIRST_QUALITY + 1;
        if (box < 1 || box > BOXES) continue;
        auto* check = child<engine::CheckBox>(boxPath(static_cast<int>(box)));
        if (check && check->isSelected()) taken.push(candidate);
    }
    return taken;
}

void PWBatchSelectPanel::onConfirmBtnClicked() {
    GC_PANEL_GUARD();
    const Value taken = getSelection();
    if (taken.empty()) {
        showSysMessage(getTextWord(NOTHING_TEXT));
    } else {
        // The tag is the same type that chose the store list, so it tells the preview whether
        // datas holds parts or pieces.
        static_cast<PartsWarehouseView&>(getView())
            .showResolvePreview(*this, Value::map({{"datas", taken}, {"tag", _type}, {"isBatch", true}}));
    }
    hide();
}

void PWBatchSelectPanel::onCancelBtnClicked() {
    GC_PANEL_GUARD();
    hide();
}

}  // namespace game
