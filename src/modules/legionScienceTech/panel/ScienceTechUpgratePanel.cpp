#include "modules/legionScienceTech/panel/ScienceTechUpgratePanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legionHall/LegionContribution.h"

namespace game {

namespace {

using engine::Value;
using framework::ColorUtils;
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
        bar->setPercent(buildingLevel <= _techLevel ? 0 : full);
    }
    setText("mainPanel/barbg/ProgressBar/barValue", std::to_string(experience) + "/" + std::to_string(need));

    const std::map<int64_t, int64_t> amounts = legion->getResNumber();
    const LegionProxy::CountMap& counts = legion->getSciCurCount();
    Value records = Value::list();
    for (const Value& cost : legion->getResData(counts).items()) {
        const int64_t kind = cost["restype"].asInt();
        const LegionProxy::Count count = counts.at(kind);
        records.push(Value::map({{"cost", cost},
                                 {"amount", amounts.at(kind)},
                                 {"open", count.curCount <= count.maxCount && buildingLevel > _techLevel}}));
    }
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
    const int64_t kind = cost["restype"].asInt();
    const int64_t amount = record["amount"].asInt();
    const bool enough = amount >= cost["reqneed"].asInt();

    component::UIIconOptions options;
    options.showCount = false;
    const int64_t icon = kind == LegionProxy::GOLD_KIND ? PlayerPowerDefine::POWER_gold : kind;
    if (component::UIIcon* shown = _icons.show(game->uiServices(), row, child(row, "iconImg"),
                                    Value::map({{"power", GamePowerConfig::Resource}, {"typeid", icon}, {"num", 0}}),
                                    options))
        shown->setScale(GlobalConfig::ResIconScale);
    setText(row, "needValue", StringUtils::formatNumberByK3(cost["reqneed"]));
    setText(row, "curValue", StringUtils::formatNumberByK(Value(amount)));
    if (auto* label = child<engine::Text>(row, "curValue"))
        label->setTextColor(engine::Color4B(enough ? ColorUtils::wordGreenColor : ColorUtils::wordRedColor, 255));
    if (auto* yes = child(row, "yes")) yes->setVisible(enough);
    if (auto* no = child(row, "no")) no->setVisible(!enough);
    setText(row, "contribute", "+" + std::to_string(cost["contribute"].asInt()));
    if (auto* up = child(row, "upBtn")) {
        const bool open = record["open"].asBool();
        up->setEnabled(open);
        up->setTouchEnabled(open);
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

void ScienceTechUpgratePanel::sendPending() {
    GC_PANEL_GUARD();
    if (auto* legion = proxy<LegionProxy>())
        legion->onTriggerNet220009Req(Value::map({{"techId", _techId}, {"power", _pending["restype"]}}));
}

}  // namespace game
