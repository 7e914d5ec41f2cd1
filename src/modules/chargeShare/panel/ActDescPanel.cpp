/*
 * Fills the description tab of the recharge share. Each time the tab is shown it reads the current
 * activity for the text and the period, and rebuilds the list with one row per tier of the share
 * table. A row joins three tables: the tier, the charge it refers to and the reward it gives. The
 * two buttons lead to the recharge screen and to a tip with the rules.
 */
#include "modules/chargeShare/panel/ActDescPanel.h"

#include "component/ComponentUtils.h"
#include "component/UITip.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/Services.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/chargeShare/event/ChargeShareEvent.h"
#include "modules/chargeShare/panel/ChargeSharePanel.h"

namespace game {

using engine::Value;

namespace {

// Turns a charge's `limit` into gold for the tier's text: a limit of 30 reads as 300.
constexpr int GOLD_PER_YUAN = 10;

}  // namespace

void ActDescPanel::finalize() {
    // The icons sit in the list's rows, so they are finalized before the base panel.
    _icons.finalize();
    BasicPanel::finalize();
}

void ActDescPanel::initPanel() {
    BasicPanel::initPanel();
    setText("topPanel/Label_14", getTextWord(TITLE_TEXT));
    if (auto* w = child("topPanel/Button_18")) addTouchEventListener(w, take<&ActDescPanel::onRechargeTouch>());
    if (auto* w = child("topPanel/tipsBtn")) addTouchEventListener(w, take<&ActDescPanel::onTipsTouch>());
    if (auto* list = child<engine::ListView>("ListView_2")) initListView(list);
}

void ActDescPanel::onShowHandler(const Value& /*data*/) {
    auto* activities = proxy<ActivityProxy>();
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("ListView_2");
    // Without the store, the game or the list nothing is touched, and the tab keeps what it showed
    // before.
    if (!activities || !game || !list) return;
    const Value activity = activities->getCurActivityData();
    setText("topPanel/lab_desc", activity["info"].asText());
    setText("topPanel/lab_time", framework::TimeUtils::setTimestampToString(activity["startTime"].asInt()) + "-" +
                                     framework::TimeUtils::setTimestampToString(activity["endTime"].asInt()));
    Value rows = Value::list();
    for (const ConfigRow& row : game->services().configData().getConfigDataBySortId("LegionShareConfig"))
        rows.push(row.toValue());
    component::ComponentUtils::renderListView(game->uiServices(), list, rows, Value(), take<&ActDescPanel::renderRow>(),
                                              false, true);
}

// Called by renderListView for each row: argument 1 is the row's widget and argument 2 the tier's
// record, as pushed in onShowHandler.
void ActDescPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    // Needed only for the colour of the reward's name; without this panel the name keeps the
    // layout's colour.
    auto* main = dynamic_cast<ChargeSharePanel*>(getPanel(ChargeSharePanel::NAME));
    if (!row || !game) return;
    ConfigDataManager& tables = game->services().configData();
    const Value tier = args.at(2);
    const int64_t gold = tables.getConfigById("ChargeConfig", tier["chargeID"]).getInt("limit") * GOLD_PER_YUAN;
    // The tier's text is itself the format and takes the gold as its one argument; if formatting
    // fails the label is left empty.
    setText(row, "lab_desc", framework::formatPrintf(tier["info"].asText(), {Value(gold)}).value_or(""));
    // The reward column is JSON text holding a list, of which the first entry is shown. An unknown
    // reward ends the row here, with its description already set.
    const Value reward = tables.getRewardConfigById(engine::parseJson(tier["reward"].asText()).at(0));
    if (reward.isNull()) return;
    if (auto* name = child<engine::Text>(row, "lab_name")) {
        name->setString(reward["name"].asText());
        if (main) name->setTextColor(engine::Color4B(main->getColor(reward["color"].asInt()), 255));
    }
    // Looked up after the name is set, so a row without an icon holder still shows its texts.
    engine::Widget* holder = child(row, "img_icon");
    if (!holder) return;
    component::UIIconOptions options;
    options.panel = this;
    _icons.showCentred(game->uiServices(), holder, holder,
                       Value::map({{"power", reward["power"]}, {"typeid", reward["typeid"]}, {"num", reward["num"]}}), options);
}

void ActDescPanel::onRechargeTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(ChargeShareEvent::SHOW_OTHER_EVENT, Value::map({{"moduleName", std::string(ModuleName::RechargeModule)}}));
}

void ActDescPanel::onTipsTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    Value lines = Value::list();
    // The rules are the three words that follow the title's number, RULES_TITLE_TEXT + 1 to + 3,
    // so these must stay consecutive. Each line is a list of its own with a single piece of text.
    for (int i = 1; i <= 3; ++i) {
        lines.push(Value::list({Value::map({{"content", getTextWord(RULES_TITLE_TEXT + i)},
                                            {"foneSize", framework::ColorUtils::tipSize20},
                                            {"color", std::string(framework::ColorUtils::wordColorDark1601)}})}));
    }
    component::UITip::create(game->uiServices(), getParent())->setTip(lines);
}

}  // namespace game
