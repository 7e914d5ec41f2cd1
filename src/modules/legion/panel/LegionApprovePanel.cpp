/*
 * Shows the join applications as list rows and turns the taps on them into requests to
 * LegionProxy. Showing the panel only sends a request; rows appear when onUpdateApplyInfos
 * receives a list, keeps it in _applyInfos and has renderRow fill one row per record. Both row
 * buttons carry their record as a property, and decide reads the id back from the touched node.
 * The kept list also tells onClearTap whether there is anyone to refuse.
 */
#include "modules/legion/panel/LegionApprovePanel.h"

#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/proxy/LegionProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* LIST = "approveListView";

}  // namespace

void LegionApprovePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    addTouchEventListener(child<engine::Widget>("clearBtn"), take<&LegionApprovePanel::onClearTap>());
}

void LegionApprovePanel::onShowHandler(const Value& /*data*/) {
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220202Req();
}

void LegionApprovePanel::onUpdateApplyInfos(const Value& list) {
    GC_PANEL_GUARD();
    // Anything that is not a list counts as no applicants: the count then reads "(0/20)" and
    // onClearTap finds size 0.
    _applyInfos = list.isList() ? list : Value::list();
    setText("Label_26", framework::formatPrintf("(%d/%d)", {Value(static_cast<int64_t>(_applyInfos.size())),
                                                            Value(MAX_APPLICANTS)})
                            .value_or(""));
    Game* game = gameOf(getView().getState());
    auto* listView = child<engine::ListView>(LIST);
    if (!game || !listView) return;
    component::ComponentUtils::renderListView(game->uiServices(), listView, _applyInfos, Value(),
                                              take<&LegionApprovePanel::renderRow>());
}

void LegionApprovePanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    // The row widget comes as argument 1 and its record as argument 2.
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value record = args.at(2);
    row->setVisible(true);
    setText(row, "nameTxt", record["name"].asText());
    setText(row, "levelTxt", framework::formatPrintf(getTextWord(LEVEL_TEXT), {record["level"]}).value_or(""));
    setText(row, "capacityTxt", framework::StringUtils::formatNumberByK(record["capacity"]));
    if (engine::Widget* pass = child(row, "passBtn")) {
        // Set again on each rendering, so a tap sends the id of the record last drawn in this row.
        pass->setProperty("record", record);
        addTouchEventListener(pass, take<&LegionApprovePanel::onPassTap>());
    }
    if (engine::Widget* refuse = child(row, "refuseBtn")) {
        refuse->setProperty("record", record);
        addTouchEventListener(refuse, take<&LegionApprovePanel::onRefuseTap>());
    }
}

void LegionApprovePanel::onPassTap(const Value& touch) {
    GC_PANEL_GUARD();
    decide(touch, ACCEPT);
}

void LegionApprovePanel::onRefuseTap(const Value& touch) {
    GC_PANEL_GUARD();
    decide(touch, REFUSE);
}

void LegionApprovePanel::decide(const Value& touch, int type) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* legion = proxy<LegionProxy>();
    if (!sender || !legion) return;
    legion->onTriggerNet220203Req(Value::map({{"id", sender->getProperty("record")["id"]}, {"type", type}}));
}

void LegionApprovePanel::onClearTap() {
    GC_PANEL_GUARD();
    // Judged by the last list received, not by asking the server again.
    if (_applyInfos.size() == 0) {
        showSysMessage(getTextWord(NO_APPLICANT_TEXT));
        return;
    }
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220204Req(Value::map());
    // Closes at once, without waiting for the answer.
    hide();
}

}  // namespace game
