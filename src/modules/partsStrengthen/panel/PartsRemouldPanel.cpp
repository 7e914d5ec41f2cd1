/*
 * Previews a part one remould level up and sends the remould request. updatePanelInfo unticks the
 * box and calls initAttrData, which describes the part as it would be afterwards, looks up its
 * attributes, draws the difference and lets initItem draw the needs. initItem leaves two flags,
 * one for materials and one for paper, and onCheckBoxClicked reads them before it redraws through
 * initAttrData with the box's final state. Where no further level exists, maxAttrData takes over
 * and the needs are hidden.
 */
#include "modules/partsStrengthen/panel/PartsRemouldPanel.h"

#include <algorithm>

#include "engine/ui/CheckBox.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/PartsProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/partsStrengthen/PartsImproveLook.h"
#include "modules/partsStrengthen/panel/PartsStrengthenPanel.h"

namespace game {

using engine::Value;
namespace look = PartsImproveLook;

namespace {

constexpr const char* NEEDS = "mainPanel/Panel_need";
constexpr const char* BOX = "mainPanel/Panel_need/CheckBox";

// Slots count from 1: 1 to 4 are the materials and 5 is the paper, so slot 5 gives
// "mainPanel/Panel_need/Panel_item5".
std::string itemSlot(int slot) { return std::string(NEEDS) + "/Panel_item" + std::to_string(slot); }

}  // namespace

void PartsRemouldPanel::finalize() {
    look::releaseIcons({&_partIcon, &_needIcons[0], &_needIcons[1], &_needIcons[2], &_needIcons[3], &_needIcons[4]});
    _lines = nullptr;
    BasicPanel::finalize();
}

void PartsRemouldPanel::initPanel() {
    BasicPanel::initPanel();
    _lines = look::addAttributeLabel(child("mainPanel/Panel_attr"), LINES_INSET);
    setText("mainPanel/Label_maxTip", getTextWord(TOP_TEXT));
}

void PartsRemouldPanel::registerEvents() {
    if (auto* box = child<engine::CheckBox>(BOX)) {
        engine::Callback clicked = take<&PartsRemouldPanel::onCheckBoxClicked>();
        // The box calls back with its own two arguments while the panel's callback takes a Value,
        // so this wrapper drops them. The event type is not looked at; the handler asks the box
        // for its state instead.
        box->addEventListener([clicked](engine::CheckBox*, engine::CheckBoxEventType) { clicked(Value()); });
    }
    addTouchEventListener(child("mainPanel/Button_remould"), take<&PartsRemouldPanel::onRemouldBtnClicked>());
}

void PartsRemouldPanel::onShowHandler(const Value& /*data*/) {
    auto* main = static_cast<PartsStrengthenPanel*>(getPanel(PartsStrengthenPanel::NAME));
    // A null record is held back here because updatePanelInfo would store it over the part held.
    if (main && !main->getData().isNull()) updatePanelInfo(main->getData());
}

void PartsRemouldPanel::updatePanelInfo(const Value& record) {
    GC_PANEL_GUARD();
    _data = record;
    _isMaterialEnough = true;
    _isPaperEnough = true;
    // The box is cleared for each new record so that it matches the initAttrData(false) below.
    if (auto* box = child<engine::CheckBox>(BOX)) box->setSelected(false);
    look::placeIcon(_partIcon, *this, child("mainPanel/Panel_icon"),
                    Value::map({{"num", _data["num"]}, {"power", _data["power"]}, {"typeid", _data["typeid"]}, {"parts", _data["parts"]}}));
    setText("mainPanel/Label_name", _data["configData"]["name"].asText());
    initAttrData(false);
}

void PartsRemouldPanel::initAttrData(bool ticked) {
    GC_PANEL_GUARD();
    framework::setShown(child(NEEDS), true);
    framework::setShown(child("mainPanel/Button_remould"), true);
    framework::setShown(child("mainPanel/Label_maxTip"), false);
    const Value part = _data["parts"];
    const int64_t level = part["strgthlv"].asInt();
    // A part cannot lose more levels than it has: level 10 loses 3, level 2 loses 2, level 0 loses
    // none. A ticked box makes the loss 0.
    const int64_t loss = ticked ? 0 : std::min(STRENGTHEN_LOSS, level);
    // A new record, so the held part is untouched. Strengthen 10 and remould 2 become 7 and 3, or
    // 10 and 3 with the box ticked, and the gains drawn are therefore net of the lost levels.
    const Value nextState = Value::map({{"part", part["part"]},
                                        {"quality", part["quality"]},
                                        {"type", part["type"]},
                                        {"strgthlv", level - loss},
                                        {"remoulv", part["remoulv"].asInt() + 1}});
    auto* store = proxy<PartsProxy>();
    const Value next = store ? store->getDataFromOrdnanceConfig(nextState) : Value();
    // Returning here also skips initItem, whose needs would be drawn into a hidden area.
    if (part["remoulv"].asInt() == TOP_LEVEL || next.isNull()) return maxAttrData();
    Value lines = Value::list({look::strengthLine(part)});
    look::addAttributeLines(lines, _data["configData"], next);
    lines.push(Value::list({look::levelSegment(look::REMOULD_LEVEL_TEXT, part["remoulv"]),
                            look::segment(std::string(look::GAIN_MARK) + "1", look::VALUE_COLOUR)}));
    Value strengthen = Value::list({look::levelSegment(look::STRENGTHEN_LEVEL_TEXT, part["strgthlv"])});
    // At level 0 there is nothing to lose, so no loss mark of 0 is drawn.
    if (!ticked && level > 0)
        strengthen.push(look::segment(std::string(look::LOSS_MARK) + std::to_string(loss), look::LOSS_COLOUR));
    lines.push(strengthen);
    setLines(lines);
    initItem();
}

void PartsRemouldPanel::maxAttrData() {
    GC_PANEL_GUARD();
    framework::setShown(child(NEEDS), false);
    framework::setShown(child("mainPanel/Button_remould"), false);
    framework::setShown(child("mainPanel/Label_maxTip"), true);
    const Value part = _data["parts"];
    Value lines = Value::list({look::strengthLine(part)});
    look::addAttributeLines(lines, _data["configData"]);
    lines.push(Value::list({look::levelSegment(look::REMOULD_LEVEL_TEXT, part["remoulv"])}));
    lines.push(Value::list({look::levelSegment(look::STRENGTHEN_LEVEL_TEXT, part["strgthlv"])}));
    setLines(lines);
}

// Both flags start as true and one short need is enough to lower its own, so a redraw also clears
// a shortage that has since been filled.
void PartsRemouldPanel::initItem() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    auto* role = proxy<RoleProxy>();
    if (!services || !role) return;
    _isMaterialEnough = true;
    _isPaperEnough = true;
    const Value part = _data["parts"];
    const Value needs = services->configData()
                            .getInfoFindByThreeKey("OrdnanceRemConfig", "remouldLv", part["remoulv"], "quality",
                                                   part["quality"], "part", part["part"])
                            .getJson("need");
    // Fills one slot and reports whether enough is held. The slot counts from 1 and the icon array
    // from 0, hence slot - 1.
    auto show = [&](int slot, const Value& power, const Value& typeId, int64_t need) {
        engine::Widget* holder = child(itemSlot(slot));
        auto& icon = _needIcons[slot - 1];
        look::placeIcon(icon, *this, child(itemSlot(slot) + "/Panel_icon"),
                        Value::map({{"power", power}, {"typeid", typeId}, {"num", need}}));
        setText(holder, "Label_name", icon ? icon->getName() : std::string());
        const int64_t held = role->getRolePowerValue(ITEM_POWER, typeId.asInt());
        look::showHeldOverNeed(holder, held, need);
        return held >= need;
    };
    // Both bounds matter: a shorter list is not read past its end, and a longer one stops at 4,
    // leaving slot 5 to the paper.
    for (int slot = 1; slot <= MATERIALS && slot <= static_cast<int>(needs.size()); ++slot) {
        const Value need = needs.at(slot - 1);
        // The call stands inside the test, so every slot in the loop is drawn even after one has
        // come up short.
        if (!show(slot, need.at(0), need.at(1), need.at(2).asInt())) _isMaterialEnough = false;
    }
    // The paper is not in the row's list; its id and number are constants. It is drawn whether or
    // not the box is ticked.
    if (!show(MATERIALS + 1, Value(ITEM_POWER), Value(PAPER), PAPERS_KEPT)) _isPaperEnough = false;
}

void PartsRemouldPanel::setLines(const Value& lines) {
    GC_PANEL_GUARD();
    _shownLines = lines;
    if (_lines) _lines->setString(lines);
}

void PartsRemouldPanel::onCheckBoxClicked() {
    GC_PANEL_GUARD();
    auto* box = child<engine::CheckBox>(BOX);
    if (!box) return;
    // The flags are those of the last draw. Materials are tested first, so with both short just
    // the material message appears.
    if (!_isMaterialEnough) {
        box->setSelected(false);
        showSysMessage(getTextWord(MATERIAL_SHORT_TEXT));
    } else if (!_isPaperEnough) {
        box->setSelected(false);
        showSysMessage(getTextWord(PAPER_SHORT_TEXT));
    }
    // The state is read again here because a refusal above has cleared it; the preview then shows
    // the level loss.
    initAttrData(box->isSelected());
}

void PartsRemouldPanel::onRemouldBtnClicked() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<PartsProxy>()) store->ordnanceRemouldReq(_data["parts"]["id"], isBoxTicked());
}

// A missing box counts as unticked, so the request then asks for no levels to be kept.
bool PartsRemouldPanel::isBoxTicked() {
    GC_PANEL_GUARD(false);
    auto* box = child<engine::CheckBox>(BOX);
    return box && box->isSelected();
}

std::vector<std::string> PartsRemouldPanel::getLineTexts() {
    GC_PANEL_GUARD({});
    return look::lineTexts(_shownLines);
}

}  // namespace game
