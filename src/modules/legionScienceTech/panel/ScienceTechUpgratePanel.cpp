/*
 * Shows one tech with its gift rows and turns a tap on a row into a contribution request.
 * onShowHandler keeps the id, level and name from the record it is given, then has renderRow draw
 * the gifts. A tap on an affordable gift stores its cost in _pending, from which sendPending later
 * takes the kind to send. After the reply the window shows this panel again with a new record,
 * which redraws everything.
 */
#include "modules/legionScienceTech/panel/ScienceTechUpgratePanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legionHall/LegionContribution.h"

namespace game {

namespace {

using engine::Value;
using framework::StringUtils;

}  // namespace

void ScienceTechUpgratePanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void ScienceTechUpgratePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    _listView = child<engine::ListView>("mainPanel/ListView_1");
}

void ScienceTechUpgratePanel::onShowHandler(const Value& record) {
    auto* legion = proxy<LegionProxy>();
    Game* game = gameOf(getView().getState());
    // A show without a record leaves here before any field is touched, so _techId and _techName
    // stay those of the tech on display.
    if (!record.isMap() || !legion || !game) return;
    _top = record["top"];
    const Value entry = record["entry"];
    const Value row = record["row"];
    _techId = entry["subTechId"].asInt();
    _techLevel = entry["subTechLv"].asInt();
    _techName = row["name"].asText();
    const int64_t buildingLevel = _top["level"].asInt();
    const int64_t need = record["need"].asInt();
    const int64_t experience = entry["subTechExp"].asInt();

    component::UIIconOptions options;
    options.showCount = false;
    _icons.show(game->uiServices(), getChildByName("mainPanel"), child("mainPanel/iconImg"),
                Value::map({{"power", GamePowerConfig::Other}, {"typeid", row["icon"]}, {"num", 0}}), options);
    setText("mainPanel/itemName", _techName);
    setText("mainPanel/itemInfo", row["info"].asText());
    setText("mainPanel/itemValue",
            framework::formatPrintf(getTextWord(LEVEL_TEXT), {Value(_techLevel)}).value_or(""));
    if (auto* bar = child<engine::LoadingBar>("mainPanel/barbg/ProgressBar")) {
        const double full = std::min(100.0, _zeroDivisors.divide(100.0 * static_cast<double>(experience),
                                                                 static_cast<double>(need), "LegionLevelConfig.reqexp",
                                                                 100));
        // The level test overrides the computed share: with 300 of 600 experience and building
        // level 5, a tech at level 4 draws 50 percent and one at level 5 draws 0.
        bar->setPercent(buildingLevel <= _techLevel ? 0 : full);
    }
    setText("mainPanel/barbg/ProgressBar/barValue", std::to_string(experience) + "/" + std::to_string(need));

    // The counts come from the legion store, which the window's drawScience updates before it
    // shows this panel again after a contribution.
    const Value records = LegionContribution::giftRows(*legion, legion->getSciCurCount(), buildingLevel > _techLevel);
    if (_listView)
        component::ComponentUtils::renderListView(game->uiServices(), _listView, records, Value(),
                                                  take<&ScienceTechUpgratePanel::renderRow>(), false, true);
}

void ScienceTechUpgratePanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value record = args.at(2);
    const Value cost = record["cost"];
    // An exact amount is enough: 100 held against a reqneed of 100 passes.
    const bool enough = record["amount"].asInt() >= cost["reqneed"].asInt();
    if (component::UIIcon* shown = LegionContribution::drawGiftRow(game->uiServices(), _icons, row, record,
                                                                   StringUtils::formatNumberByK(record["amount"])))
        shown->setScale(GlobalConfig::ResIconScale);
    if (auto* up = child(row, "upBtn")) {
        const bool open = record["open"].asBool();
        up->setEnabled(open);
        up->setTouchEnabled(open);
        // A short amount doesn't disable the button; the result goes along in the record, and the
        // tap passes it to contribute.
        up->setProperty("record", Value::map({{"cost", cost}, {"enough", enough}}));
        if (open) addTouchEventListener(up, take<&ScienceTechUpgratePanel::onContributeTouch>());
    }
}

void ScienceTechUpgratePanel::onContributeTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value record = sender->getProperty("record");
    // Only a gift that may go becomes the one its reply's toast names.
    if (record["enough"].asBool()) _pending = record["cost"];
    LegionContribution::contribute(*this, record["cost"], record["enough"].asBool(),
                                   take<&ScienceTechUpgratePanel::sendPending>());
}

// Combines the tech of the last record shown with the kind of the last affordable tap, so it
// depends on both having been set before.
void ScienceTechUpgratePanel::sendPending() {
    GC_PANEL_GUARD();
    if (auto* legion = proxy<LegionProxy>())
        legion->onTriggerNet220009Req(Value::map({{"techId", _techId}, {"power", _pending["restype"]}}));
}

}  // namespace game
