/*
 * Drives the activity hall from the store's replies: showing the panel asks for data, the reply
 * rebuilds the left entries and settles the selection, and onUpdateType draws the selected record
 * on the right. _activityId holds the selected id, _currClickBtn the highlighted entry, and
 * _preOpenPanel the right-hand layouts now visible, which are hidden before another activity is
 * drawn. Entries and buttons carry their records as widget properties, and the touch handlers read
 * them back to decide whether to select, jump or claim.
 */
#include "modules/activity/panel/ActivityPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/manager/TextureManager.h"
#include "game/manager/VersionManager.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/ActivityProxy.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/activity/event/ActivityEvent.h"
#include "modules/activity/view/ActivityView.h"

namespace game {

using engine::Value;
using framework::ColorUtils;
using framework::setShown;

namespace {

constexpr const char* LEFT_LIST = "leftLv";
constexpr const char* CODE_SECTION = "Panel_bg/bgImg10";

void nameColour(engine::Widget* entry, const engine::Color3B& c) {
    if (auto* name = dynamic_cast<engine::Text*>(framework::BasicPanel::child(entry, "itemBtn/name")))
        name->setTextColor({c.r, c.g, c.b, 255});
}

// Reads back the record that renderEntry stored on the entry's button; a null entry, or one
// without that button, gives a null Value.
Value recordOf(engine::Widget* entry) {
    engine::Widget* button = entry ? framework::BasicPanel::child(entry, "itemBtn") : nullptr;
    return button ? button->getProperty("record") : Value();
}

}  // namespace

// Drops the held widget pointers before the base class finalizes the panel, so none is left
// pointing at a widget that has gone.
void ActivityPanel::finalize() {
    _icons.finalize();
    _rich = nullptr;
    _currClickBtn = nullptr;
    _codeField = nullptr;
    _preOpenPanel.clear();
    BasicPanel::finalize();
}

void ActivityPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BACKR);
    setTitle(true, TITLE, true);
    if (auto* left = child<engine::ListView>(LEFT_LIST)) initListView(left);
    // List and template are paired by number, rightLv1 with itemPanel1 up to 4; a pair with either
    // half missing is skipped.
    for (int k = 1; k <= 4; ++k) {
        auto* list = child<engine::ListView>("rightLv" + std::to_string(k));
        auto* model = child<engine::Widget>("Panel_bg/itemModle/itemPanel" + std::to_string(k));
        if (!list || !model) continue;
        // The list's first item is the row template the lazy list draws from.
        list->pushBackCustomItem(model->clone());
        // Starts hidden; showLayout turns a layout on and records it for hiding later.
        list->setVisible(false);
    }
}

void ActivityPanel::onClosePanelHandler() {
    if (_currClickBtn) setShown(child(_currClickBtn, "bg"), false);
    hideShownLayouts();
    static_cast<ActivityView&>(getView()).hideModuleHandler();
}

void ActivityPanel::onShowHandler(const Value& /*data*/) {
    // A value that is present but null still counts: it clears the old selection, so the next list
    // falls back to its first entry. An empty optional keeps the current selection.
    if (std::optional<Value> begin = static_cast<ActivityView&>(getView()).takeBeginIndex()) _activityId = *begin;
    // With a ranking activity the list comes with the ranks' reply, else at once.
    if (auto* activities = proxy<ActivityProxy>()) activities->onTriggerNet230013Req(Value::map());
}

Value ActivityPanel::getActivityId() {
    GC_PANEL_GUARD(Value());
    return _activityId;
}

engine::Widget* ActivityPanel::getHighlighted() {
    GC_PANEL_GUARD(nullptr);
    return _currClickBtn;
}

engine::ListView* ActivityPanel::getLeftList() {
    GC_PANEL_GUARD(nullptr);
    return child<engine::ListView>(LEFT_LIST);
}

engine::EditBox* ActivityPanel::getCodeField() {
    GC_PANEL_GUARD(nullptr);
    return _codeField;
}

void ActivityPanel::onGetAllInfosResp(const Value& given) {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityProxy>();
    Game* game = gameOf(getView().getState());
    auto* left = child<engine::ListView>(LEFT_LIST);
    if (!activities || !game || !left) return;
    // Anything but a list is treated as an empty one, which may still gain the gift-code entry
    // below.
    Value list = given.isList() ? given : Value::list();
    bool hasCode = false;
    // The push below stays in the shared list, so without this scan every refresh would add
    // another gift-code entry.
    for (const Value& r : list.items()) hasCode = hasCode || r["activityId"].asInt() == GIFT_CODE_ID;
    if (!hasCode && game->versionManager().isShowCDKey()) {
        // The store's own list: the entry is added once a login and stays last.
        list.push(Value::map({{"activityId", GIFT_CODE_ID}, {"name", GIFT_CODE_NAME}, {"sort", GIFT_CODE_SORT},
                              {"uitype", GIFT_CODE_KIND}}));
    }
    // Rendering resets the colour and background of the entries, so the old highlight is forgotten
    // first; otherwise highlight() would later undo it on a widget that may now show another
    // activity.
    _currClickBtn = nullptr;
    component::ComponentUtils::renderListView(game->uiServices(), left, list, Value(),
                                              take<&ActivityPanel::renderEntry>(), false, true);
    // The legion-gift id applies when its button was pressed and nothing is selected yet. Both
    // store values are then reset, so one press affects one list.
    if (activities->getLegionGiftBtn() && _activityId.isNull()) _activityId = activities->getLegionGiftID();
    activities->setLegionGiftID(Value());
    activities->setLegionGiftBtn(false);
    setShown(child(CODE_SECTION), false);

    std::vector<engine::Widget*> entries;
    // Hidden items are left out so that neither the match nor the fallback to the first entry can
    // land on one the player cannot see.
    for (const auto& item : left->getItems())
        if (item->isVisible()) entries.push_back(item.get());
    if (entries.empty()) {
        hideShownLayouts();
        return;
    }
    engine::Widget* selected = nullptr;
    std::size_t at = 0;
    // Stops at the first match; a null id skips the search and leads to the first entry.
    for (std::size_t i = 0; i < entries.size() && !selected && !_activityId.isNull(); ++i) {
        if (recordOf(entries[i])["activityId"] == _activityId) selected = entries[i], at = i;
    }
    if (!selected) {
        hideShownLayouts();
        // Set before drawing because onRowButtonTouch sends _activityId with its claims, so it
        // must name the activity on screen.
        _activityId = recordOf(entries[0])["activityId"];
        onUpdateType(recordOf(entries[0]));
        highlight(entries[0]);
        return;
    }
    // The selected activity's own entry keeps the highlight, scrolled into view.
    left->scrollToPercentVertical(static_cast<double>(at) / static_cast<double>(entries.size()) * 100, 0.5, true);
    // selectEntry returns early when the id is unchanged, so a placeholder id goes in first to
    // force the redraw; selectEntry then puts the real id back.
    _activityId = Value(REDRAW);
    selectEntry(selected);
}

// Called by renderListView with the entry widget at index 1 and its record at index 2. It sets the
// unselected look each time, and onGetAllInfosResp highlights the chosen entry afterwards.
void ActivityPanel::renderEntry(const Value& args) {
    GC_PANEL_GUARD();
    auto* entry = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    engine::Widget* button = entry ? child(entry, "itemBtn") : nullptr;
    if (!button) return;
    const Value record = args.at(2);
    button->setProperty("record", record);
    setText(button, "name", record["name"].asText());
    nameColour(entry, ColorUtils::wordGreyColor);
    setShown(child(entry, "bg"), false);
    addTouchEventListener(button, take<&ActivityPanel::onEntryTouch>());
    showDot(entry, record);
}

// Counts rows whose iscanget is 1, plus activity-level buttons of type 2 unless the uitype is 2.
// Two such rows and one such button give 3, or 2 for uitype 2.
int64_t ActivityPanel::dotCount(const Value& record) {
    GC_PANEL_GUARD(0);
    int64_t count = 0;
    for (const Value& row : record["effectInfos"].items()) count += row["iscanget"].asInt() == 1;
    if (record["uitype"].asInt() != 2)
        for (const Value& b : record["buttons"].items()) count += b["type"].asInt() == 2;
    return count;
}

void ActivityPanel::showDot(engine::Widget* entry, const Value& record) {
    GC_PANEL_GUARD();
    const int64_t count = dotCount(record);
    setShown(child(entry, "dotBg"), count > 0);
    if (count > 0) setText(entry, "dotBg/dot", std::to_string(count));
}

void ActivityPanel::highlight(engine::Widget* entry) {
    GC_PANEL_GUARD();
    // The old entry is reset before the new one is lit, so passing the entry already highlighted
    // still leaves it lit.
    if (_currClickBtn) {
        setShown(child(_currClickBtn, "bg"), false);
        nameColour(_currClickBtn, ColorUtils::wordGreyColor);
    }
    _currClickBtn = entry;
    setShown(child(entry, "bg"), true);
    nameColour(entry, ColorUtils::wordWhiteColor);
}

void ActivityPanel::selectEntry(engine::Widget* entry) {
    GC_PANEL_GUARD();
    const Value record = recordOf(entry);
    if (record["activityId"] == _activityId) return;
    highlight(entry);
    // Hiding comes before drawing because _preOpenPanel does not tell old layouts from new; done
    // afterwards, it would hide the fresh ones too.
    hideShownLayouts();
    _activityId = record["activityId"];
    onUpdateType(record);
}

void ActivityPanel::onEntryTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    // The listener sits on itemBtn, while selectEntry expects the whole entry, which is the
    // button's parent.
    if (button) selectEntry(dynamic_cast<engine::Widget*>(button->getParent()));
}

void ActivityPanel::updateOne(const Value& record) {
    GC_PANEL_GUARD();
    onUpdateType(record);
    if (_currClickBtn) showDot(_currClickBtn, record);
}

void ActivityPanel::hideShownLayouts() {
    GC_PANEL_GUARD();
    for (engine::Node* layout : _preOpenPanel) layout->setVisible(false);
    _preOpenPanel.clear();
}

// Layouts have to be shown through here: one made visible directly would be unknown to
// hideShownLayouts and stay on screen under the next activity. The stored pointers do not own the
// nodes.
void ActivityPanel::showLayout(engine::Node* layout) {
    GC_PANEL_GUARD();
    if (!layout) return;
    layout->setVisible(true);
    _preOpenPanel.push_back(layout);
}

void ActivityPanel::onActivityButtonTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    auto* activities = proxy<ActivityProxy>();
    Game* game = gameOf(getView().getState());
    if (!sender || !activities || !game) return;
    const int number = sender->getProperty("number").asInt32();
    const Value record = sender->getProperty("record");
    // Button numbers start at 1, so number 2 reads buttons[1].
    const Value button = record["buttons"][static_cast<std::size_t>(number - 1)];
    switch (button["type"].asInt()) {
        case 1: {
            activities->curActivityId = record["activityId"].asInt();
            Value open = Value::map({{"moduleName", button["jump"]}});
            // For this condition the building must be open, and the open record carries its type
            // and index. A refusal returns before the hall is closed.
            if (record["conditiontype"].asInt() == BUILDING_CONDITION) {
                auto* buildings = proxy<BuildingProxy>();
                if (!buildings || !buildings->isBuildingOpen(BUILDING_TYPE, BUILDING_INDEX, false)) return;
                open.set("buildingType", BUILDING_TYPE);
                open.set("buildingIndex", BUILDING_INDEX);
            }
            const std::string jump = button["jump"].asText();
            // A plain jump opens the module as a whole through the view's event; the others go to
            // a panel inside it through the jump manager. LegionApplyModule counts as plain even
            // when a jumpPanel is given.
            const bool plain = button["jumpPanel"].asText().empty() || jump == "LegionApplyModule";
            if (!plain && jump == "LegionModule") {
                auto* role = proxy<RoleAccess>();
                if (!role || role->getLegionName().empty()) {
                    showSysMessage(NO_LEGION_TOAST);
                    return;
                }
            }
            // Closes the hall once the checks have passed and before the target opens, so a
            // refused jump leaves the player where they were.
            onClosePanelHandler();
            if (plain) {
                dispatchEvent(ActivityEvent::SHOW_OTHER_EVENT, open);
            } else {
                game->moduleJumpManager().jump(jump, button["jumpPanel"].asText());
            }
            return;
        }
        case 2:
            // _rankData supplies the effectId and sort that identify the claim; while it is null
            // there is nothing to claim with, so no request goes out.
            if (_rankData.isNull()) return;
            activities->onTriggerNet230001Req(Value::map({{"activityId", record["activityId"]},
                                                          {"effectId", _rankData["effectId"]},
                                                          {"sort", _rankData["sort"]}}),
                                              number, true, false);
            return;
        default: return;
    }
}

void ActivityPanel::onRowButtonTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    auto* activities = proxy<ActivityProxy>();
    Game* game = gameOf(getView().getState());
    if (!sender || !activities || !game) return;
    const Value reward = sender->getProperty("reward");
    // A jump target takes precedence over iscanget: a row that has one never sends a claim from
    // here.
    if (!reward["jumpbutton"].asText().empty()) {
        game->moduleJumpManager().jump(reward["jumpbutton"].asText(), reward["jumpmodule"].asText());
        return;
    }
    const int64_t state = reward["iscanget"].asInt();
    // State 1, the one dotCount counts, and state 2 send a request, with 2 turning its last
    // argument to true; a row in another state, such as 0, ignores the touch.
    if (state != 1 && state != 2) return;
    activities->onTriggerNet230001Req(
        Value::map({{"activityId", _activityId}, {"effectId", reward["effectId"]}, {"sort", reward["sort"]}}),
        reward["index"].asInt(), false, state == 2);
}

void ActivityPanel::onGiftCodeTouch() {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityProxy>();
    if (!_codeField || !activities) return;
    // An empty field is answered with a toast and no request; other text is sent exactly as typed.
    if (_codeField->getText().empty()) {
        showSysMessage(EMPTY_CODE_TOAST);
        return;
    }
    activities->onTriggerNet240000Req(Value::map({{"cdkey", _codeField->getText()}}));
}

}  // namespace game
