/*
 * Draws one part with its next strengthen level and lets the player add metal before the request
 * is sent. updatePanelInfo is the way in: it clears the metal count and the rates, reads the cost
 * step, then draws the lines, the cost and the metal in that order, or falls to maxAttrData when
 * there is no step to take. The minus and add buttons change the count and go back through
 * updateUseMetalLabel, which works the rate out afresh from it. initUse and updateRoleInfoHandler
 * leave the result of the cost test in _isMaterialEnough, which gates both adding metal and
 * sending.
 */
#include "modules/partsStrengthen/panel/PartsIntensifyPanel.h"

#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/const/PlayerPowerDefine.h"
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

constexpr const char* USE_AREA = "mainPanel/Panel_use";
constexpr const char* COST_AREA = "mainPanel/Panel_use/Panel_cost";
constexpr const char* METAL_AREA = "mainPanel/Panel_use/Panel_metal";

}  // namespace

void PartsIntensifyPanel::finalize() {
    look::releaseIcons({&_partIcon, &_costIcon, &_metalIcon});
    _lines = nullptr;
    BasicPanel::finalize();
}

void PartsIntensifyPanel::initPanel() {
    BasicPanel::initPanel();
    _lines = look::addAttributeLabel(child("mainPanel/Panel_attr"), LINES_INSET);
    setText("mainPanel/Label_maxTip", getTextWord(TOP_TEXT));
}

void PartsIntensifyPanel::registerEvents() {
    addTouchEventListener(child(std::string(METAL_AREA) + "/Button_minus"), take<&PartsIntensifyPanel::onMinusBtnClicked>());
    addTouchEventListener(child(std::string(METAL_AREA) + "/Button_add"), take<&PartsIntensifyPanel::onAddBtnClicked>());
    addTouchEventListener(child("mainPanel/Button_intensify"), take<&PartsIntensifyPanel::onIntensifyBtnClicked>());
}

// The argument is ignored: the record comes from the main panel, so a page shown later still draws
// the part last set there.
void PartsIntensifyPanel::onShowHandler(const Value& /*data*/) {
    auto* main = static_cast<PartsStrengthenPanel*>(getPanel(PartsStrengthenPanel::NAME));
    if (main) updatePanelInfo(main->getData());
}

void PartsIntensifyPanel::updatePanelInfo(const Value& record) {
    GC_PANEL_GUARD();
    // Null keeps the record held and redraws it, which still puts the metal count back to 0. With
    // nothing held yet there is nothing to draw.
    if (!record.isNull()) _data = record;
    if (_data.isNull()) return;
    _useMetalNum = 0;
    _originalRate = 0;
    // Taken as enough until initUse has compared what is held with the cost.
    _isMaterialEnough = true;
    _vipAddRate = 0;
    const Value part = _data["parts"];
    look::placeIcon(_partIcon, *this, child("mainPanel/Panel_icon"),
                    Value::map({{"num", _data["num"]}, {"power", _data["power"]}, {"typeid", _data["typeid"]}, {"parts", part}}));
    setText("mainPanel/Label_name", _data["configData"]["name"].asText());
    // Tested before the lookup, so a part at the top does not reach the error logged there when no
    // step is found.
    if (part["strgthlv"].asInt() == TOP_LEVEL) return maxAttrData();
    _configData = getPartsIntensifyConfigData(part);
    if (_configData.isNull()) return maxAttrData();
    _originalRate = _configData["rate"].asReal();
    auto* role = proxy<RoleProxy>();
    Services* services = getView().services();
    if (role && services) {
        const ConfigRow vip = services->configData().getInfoFindByOneKey(
            "VipDataConfig", "level", Value(role->getRoleAttrValue(PlayerPowerDefine::POWER_vipLevel)));
        // The bonus is a percentage of the step's own rate, not points added to it: a rate of 40
        // with StrengBaseRate 10 gives 4. Without a role or services it stays 0.
        _vipAddRate = static_cast<double>(vip.getInt("StrengBaseRate")) * _originalRate / 100;
    }
    // This goes first because it shows the use area again, which an earlier part may have left
    // hidden. updateUseMetalLabel then draws the lines once more, at the same rate while the count
    // is 0.
    initAttrData(_originalRate);
    initUse();
    updateUseMetalLabel();
}

Value PartsIntensifyPanel::getPartsIntensifyConfigData(const Value& part) {
    GC_PANEL_GUARD(Value());
    Services* services = getView().services();
    if (!services) return Value();
    const ConfigRow step = services->configData().getInfoFindByTwoKey("OrdnanceStrConfig", "level", part["strgthlv"],
                                                                      "quality", part["quality"]);
    // The part's slot picks the cost column: part 4 reads onetofourneed, part 5 reads
    // fivetoreightneed.
    const Value cost = step.getJson(part["part"].asInt() < 5 ? "onetofourneed" : "fivetoreightneed");
    if (!step || cost.empty()) {
        framework::logger::error("PartsIntensifyPanel: no strengthen step for level %d quality %d",
                                 part["strgthlv"].asInt32(), part["quality"].asInt32());
        return Value();
    }
    // The first cost entry is the one charged here; it holds power, id and number in that order,
    // and later entries are not read.
    const Value first = cost.at(0);
    // rate / 1000 x 100, divided once so that whole rates stay whole.
    return Value::map({{"rate", step.getInt("rate") / 10.0}, {"power", first.at(0)}, {"id", first.at(1)}, {"num", first.at(2)}});
}

void PartsIntensifyPanel::initAttrData(double rate) {
    GC_PANEL_GUARD();
    framework::setShown(child(USE_AREA), true);
    framework::setShown(child("mainPanel/Button_intensify"), true);
    framework::setShown(child("mainPanel/Label_maxTip"), false);
    const Value part = _data["parts"];
    // The level is raised on a clone so that the held record keeps its own: a part of level 12 is
    // looked up as 13 while _data still says 12.
    Value nextLevel = part.clone();
    nextLevel.set("strgthlv", part["strgthlv"].asInt() + 1);
    auto* store = proxy<PartsProxy>();
    const Value next = store ? store->getDataFromOrdnanceConfig(nextLevel) : Value();
    // A next level without attributes counts as the top too, and maxAttrData hides again what was
    // shown above.
    if (part["strgthlv"].asInt() == TOP_LEVEL || next.isNull()) return maxAttrData();
    Value lines = Value::list({look::strengthLine(part)});
    look::addAttributeLines(lines, _data["configData"], next);
    lines.push(Value::list({look::levelSegment(look::STRENGTHEN_LEVEL_TEXT, part["strgthlv"]),
                            look::segment(std::string(look::GAIN_MARK) + "1", look::VALUE_COLOUR)}));
    lines.push(Value::list({look::levelSegment(look::REMOULD_LEVEL_TEXT, part["remoulv"])}));
    // If the text cannot be formatted it is shown as it stands, without the number.
    const std::string vip =
        framework::formatPrintf(getTextWord(VIP_TEXT), {Value(_vipAddRate)}).value_or(getTextWord(VIP_TEXT));
    lines.push(Value::list({look::segment(getTextWord(RATE_TEXT) + framework::plainNumberText(rate) + "%", look::LABEL_COLOUR),
                            look::segment(vip, look::VALUE_COLOUR)}));
    setLines(lines);
}

// Works from the step that updatePanelInfo has stored, and settles _isMaterialEnough for the two
// buttons that test it.
void PartsIntensifyPanel::initUse() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    if (!role || _configData.isNull()) return;
    const Value cost = Value::map({{"power", _configData["power"]}, {"typeid", _configData["id"]}, {"num", _configData["num"]}});
    look::placeIcon(_costIcon, *this, child(std::string(COST_AREA) + "/Panel_icon"), cost);
    setText(std::string(COST_AREA) + "/Label_name", _costIcon ? _costIcon->getName() : std::string());
    const int64_t held = role->getRolePowerValue(RESOURCE_POWER, _configData["id"].asInt());
    _isMaterialEnough = held >= _configData["num"].asInt();
    look::showHeldOverNeed(child(COST_AREA), held, _configData["num"].asInt());
}

int64_t PartsIntensifyPanel::heldMetal() {
    GC_PANEL_GUARD(0);
    auto* role = proxy<RoleProxy>();
    return role ? role->getRolePowerValue(ITEM_POWER, METAL) : 0;
}

// Count, remainder and rate are redrawn together so that they agree. With 20 held and 3 chosen the
// remainder is 17, and a step rate of 40 is drawn as 3 x 5 + 40 = 55.
void PartsIntensifyPanel::updateUseMetalLabel() {
    GC_PANEL_GUARD();
    look::placeIcon(_metalIcon, *this, child(std::string(METAL_AREA) + "/Panel_icon"),
                    Value::map({{"power", ITEM_POWER}, {"typeid", METAL}, {"num", 1}}));
    setText(std::string(METAL_AREA) + "/Label_name", _metalIcon ? _metalIcon->getName() : std::string());
    setText(std::string(METAL_AREA) + "/Label_useNum", std::to_string(_useMetalNum));
    setText(std::string(METAL_AREA) + "/Label_metalNum",
            framework::StringUtils::formatNumberByK3(Value(heldMetal() - _useMetalNum)) + ")");
    // The VIP bonus stands beside this rate, not in it.
    initAttrData(static_cast<double>(_useMetalNum) * METAL_RATE + _originalRate);
}

// The end state for level 80, a missing step or a missing next level. The lines are built without
// gains, and initAttrData brings the hidden nodes back when a later part can go on.
void PartsIntensifyPanel::maxAttrData() {
    GC_PANEL_GUARD();
    framework::setShown(child(USE_AREA), false);
    framework::setShown(child("mainPanel/Button_intensify"), false);
    framework::setShown(child("mainPanel/Label_maxTip"), true);
    const Value part = _data["parts"];
    Value lines = Value::list({look::strengthLine(part)});
    look::addAttributeLines(lines, _data["configData"]);
    lines.push(Value::list({look::levelSegment(look::STRENGTHEN_LEVEL_TEXT, part["strgthlv"])}));
    lines.push(Value::list({look::levelSegment(look::REMOULD_LEVEL_TEXT, part["remoulv"])}));
    setLines(lines);
}

// The lines are kept beside the label, so getLineTexts can answer even when there is no label.
void PartsIntensifyPanel::setLines(const Value& lines) {
    GC_PANEL_GUARD();
    _shownLines = lines;
    if (_lines) _lines->setString(lines);
}

void PartsIntensifyPanel::onMinusBtnClicked() {
    GC_PANEL_GUARD();
    if (_useMetalNum > 0) --_useMetalNum;
    updateUseMetalLabel();
}

// The cost is tested first, and a shortage there leaves the page as it is; the other outcomes end
// in a redraw.
void PartsIntensifyPanel::onAddBtnClicked() {
    GC_PANEL_GUARD();
    if (!_isMaterialEnough) return showSysMessage(getTextWord(SILVER_SHORT_TEXT));
    // heldMetal is the whole stock, so the count may reach it but not pass it. The VIP bonus
    // counts towards the limit: with a rate of 60 and a bonus of 6, the seventh item is taken at
    // 60 + 30 + 6 = 96 and the eighth is refused at 101, while the rate drawn is 95.
    if (heldMetal() > _useMetalNum) {
        // The test comes before the item, so the last one may carry the rate past 100.
        if (static_cast<double>(_useMetalNum) * METAL_RATE + _originalRate + _vipAddRate < FULL_RATE) {
            ++_useMetalNum;
        } else {
            showSysMessage(getTextWord(RATE_FULL_TEXT));
        }
    } else {
        showSysMessage(getTextWord(METAL_SHORT_TEXT));
    }
    updateUseMetalLabel();
}

// The chosen count stays after sending; the next updatePanelInfo puts it back to 0.
void PartsIntensifyPanel::onIntensifyBtnClicked() {
    GC_PANEL_GUARD();
    if (!_isMaterialEnough) return showSysMessage(getTextWord(SILVER_SHORT_TEXT));
    if (auto* store = proxy<PartsProxy>()) store->ordnanceStrengthenReq(_data["parts"]["id"], _useMetalNum);
}

// Redraws the cost alone, so metal already chosen and its rate survive a change in what the role
// holds; a full updatePanelInfo would clear them.
void PartsIntensifyPanel::updateRoleInfoHandler() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    if (!role || _configData.isNull()) return;
    const int64_t held = role->getRolePowerValue(RESOURCE_POWER, _configData["id"].asInt());
    framework::logger::info("强化...更新银币");
    framework::logger::info("更新银币 havenum ==========%d", held);
    _isMaterialEnough = held >= _configData["num"].asInt();
    look::showHeldOverNeed(child(COST_AREA), held, _configData["num"].asInt());
}

int64_t PartsIntensifyPanel::getUseMetalNum() {
    GC_PANEL_GUARD(0);
    return _useMetalNum;
}

double PartsIntensifyPanel::getOriginalRate() {
    GC_PANEL_GUARD(0);
    return _originalRate;
}

double PartsIntensifyPanel::getVipAddRate() {
    GC_PANEL_GUARD(0);
    return _vipAddRate;
}

std::vector<std::string> PartsIntensifyPanel::getLineTexts() {
    GC_PANEL_GUARD({});
    return look::lineTexts(_shownLines);
}

}  // namespace game
