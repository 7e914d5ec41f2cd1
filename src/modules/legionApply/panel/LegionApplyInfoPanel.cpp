/*
 * Shows one legion in two steps and sends the player's application. onShowHandler fills in what
 * the list record holds and keeps the id and name; updateData adds the detail and stores the
 * limits and the application state. onApplyTap depends on both: it checks the role against the
 * stored limits, then dispatches the request with the kept id and hides the panel.
 */
#include "modules/legionApply/panel/LegionApplyInfoPanel.h"

#include "component/UIHeadImg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legionApply/event/LegionApplyEvent.h"

namespace game {

using engine::Value;
using framework::StringUtils;
using framework::formatPrintf;

namespace {

constexpr double GAP = 6;

}  // namespace

void LegionApplyInfoPanel::finalize() {
    // The head is finalized by hand before its reference is dropped, and before the base class
    // finalizes the panel whose node it was built on.
    if (_head) _head->finalize();
    _head = nullptr;
    BasicPanel::finalize();
}

void LegionApplyInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    addTouchEventListener(child<engine::Widget>("applyBtn"), take<&LegionApplyInfoPanel::onApplyTap>());
}

void LegionApplyInfoPanel::onShowHandler(const Value& record) {
    _id = record["id"];
    _name = record["name"].asText();
    // formatPrintf may yield no value, in which case the label is left blank.
    setText("levelTxt", formatPrintf(getTextWord(LEVEL_TEXT), {record["level"]}).value_or(""));
    setText("nameTxt", _name);
    // Puts the name right after the level, whatever the anchors, so both texts must be set first.
    // With the level at 100, 40 wide and anchored at 0, its right edge is 140; a name 80 wide
    // anchored at 0.5 goes to 140 + 40 + 6 = 186, and its left edge lies at 146.
    if (auto* level = child<engine::Text>("levelTxt")) {
        if (auto* name = child<engine::Text>("nameTxt"))
            name->setPositionX(level->getPositionX() + level->getMeasuredSize().width * (1 - level->getAnchorPoint().x) +
                               name->getMeasuredSize().width * name->getAnchorPoint().x + GAP);
    }
    setText("numTxt", formatPrintf("%d/%d", {record["curNum"], record["maxNum"]}).value_or(""));
    setText("rankTxt", std::to_string(record["rank"].asInt()));
}

// A limit of 0 or less counts as no condition. Level 20 with capacity 0 names the level alone, 0
// with 5000 the capacity alone, and 0 with 0 gives the text for no conditions.
std::string LegionApplyInfoPanel::conditionsText(int64_t level, int64_t capacity) {
    GC_PANEL_GUARD(std::string());
    const std::string capacityText = StringUtils::formatNumberByK(Value(capacity));
    if (level > 0 && capacity > 0)
        return formatPrintf("%s%d  %s%s", {Value(getTextWord(LEVEL_COND_TEXT)), Value(level),
                                           Value(getTextWord(CAPACITY_COND_TEXT)), Value(capacityText)})
            .value_or("");
    if (level > 0) return formatPrintf("%s%d", {Value(getTextWord(LEVEL_COND_TEXT)), Value(level)}).value_or("");
    if (capacity > 0) return getTextWord(CAPACITY_COND_TEXT) + capacityText;
    return getTextWord(NO_COND_TEXT);
}

void LegionApplyInfoPanel::updateData(const Value& detail) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    const Value head = Value::map({{"icon", detail["iconId"]},
                                   {"pendant", detail["pendantId"]},
                                   {"preName1", "headIcon"},
                                   {"preName2", "headPendant"},
                                   {"isCreatPendant", false},
                                   {"isCreatButton", false}});
    // The head is made on the first detail and only refreshed on later ones. It needs both a game
    // and the Image_head node; lacking either, the rest of the detail is still shown.
    if (_head) {
        _head->updateData(head);
    } else if (game && getChildByName("Image_head")) {
        _head = engine::make<component::UIHeadImg>(game->uiServices(), getChildByName("Image_head"), head, this);
    }
    _applyState = detail["applyState"].asInt();
    _levelLimit = detail["joinCond1"].asInt();
    _capacityLimit = detail["joinCond2"].asInt();
    // Until this is set a tap on the button does nothing, as there are no limits or state to judge
    // it by.
    _hasDetail = true;
    setText("leaderTxt", detail["leaderName"].asText());
    // The join type is added to a base text number, so the texts must stand in the order of the
    // types: type 2 reads the second text after JOIN_TYPE_TEXT. The button's title uses the
    // application state in the same way.
    setText("joinTxt", getTextWord(JOIN_TYPE_TEXT + static_cast<int>(detail["joinType"].asInt())));
    setText("condTxt1", conditionsText(_levelLimit, _capacityLimit));
    if (auto* apply = child<engine::Button>("applyBtn"))
        apply->setTitleText(getTextWord(APPLY_TEXT + static_cast<int>(_applyState)));
    const std::string notice = detail["notice"].asText();
    setText("contentTxt", notice.empty() ? getTextWord(NO_NOTICE_TEXT) : notice);
}

void LegionApplyInfoPanel::onApplyTap() {
    GC_PANEL_GUARD();
    if (!_hasDetail) return;
    auto* role = proxy<RoleProxy>();
    // A missing role proxy counts as level 0 and capacity 0, so any limit above 0 then refuses the
    // tap.
    const int64_t level = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0;
    const int64_t capacity = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_highestCapacity) : 0;
    // Reaching the limit is enough: level 20 passes a limit of 20, and 19 does not.
    const bool levelShort = level < _levelLimit;
    const bool capacityShort = capacity < _capacityLimit;
    // The limits hold for a withdrawal too, as the server's own check does.
    if (levelShort && capacityShort) {
        // Both shortfalls are tested first, so that one message names both limits; the single
        // tests below would report just one.
        showSysMessage(formatPrintf(getTextWord(BOTH_SHORT_TEXT),
                                    {Value(_name), Value(_levelLimit), Value(_capacityLimit)})
                           .value_or(""));
        return;
    }
    if (levelShort) {
        showSysMessage(formatPrintf(getTextWord(LEVEL_SHORT_TEXT), {Value(_name), Value(_levelLimit)}).value_or(""));
        return;
    }
    if (capacityShort) {
        showSysMessage(
            formatPrintf(getTextWord(CAPACITY_SHORT_TEXT), {Value(_name), Value(_capacityLimit)}).value_or(""));
        return;
    }
    // State 1 is a pending application, so the tap sends type 2 to withdraw it; any other state
    // sends type 1 to apply.
    dispatchEvent(LegionApplyEvent::LEGION_APPLY_REQ, Value::map({{"id", _id}, {"type", _applyState == 1 ? 2 : 1}}));
    // The panel closes without waiting for the reply, whose result the module announces.
    hide();
}

}  // namespace game
