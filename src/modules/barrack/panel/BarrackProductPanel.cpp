/*
 * Shows what a product costs, lets the player choose a count and sends the order. onShowHandler()
 * gathers the costs into _needs, works out how many pieces the holdings pay for and draws the
 * head, cost rows and attributes. Counts from the slider or from a preset meet in applyCount(),
 * which updates all that depends on the count. onSureTouch() sends _count to the module through an
 * event, or reports a shortage, and then moves the frame to the queue tab. The building viewed in
 * BuildingProxy decides between the workshop and soldier layouts.
 */
#include "modules/barrack/panel/BarrackProductPanel.h"

#include <algorithm>
#include <string>

#include "component/BarrackLook.h"
#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/barrack/event/BarrackEvent.h"
#include "modules/barrack/panel/BarrackPanel.h"
#include "modules/barrack/panel/RecruitingPanel.h"
#include "modules/barrack/view/BarrackView.h"

namespace game {

namespace {

using barrack::qualityColour;
using barrack::setColour;
using barrack::showNode;
using engine::Value;
using framework::BasicPanel;
using framework::ColorUtils;
using framework::NodeUtils;
using framework::TimeUtils;

// The soldier attributes the dialog lists, by their attribute keys.
constexpr std::pair<int, const char*> ATTRIBUTES[] = {
    {1, "hpmax"}, {3, "atk"}, {21, "load"}, {30, "skillinfo"}};
// Must equal the key of the "skillinfo" entry above, because renderAttributes() uses it to read
// that column as text rather than as a number.
constexpr int SKILL_KEY = 30;

// A table cell that holds a JSON list, decoded; a list stays as it is.
Value jsonList(const Value& cell) {
    // A null cell becomes an empty list, so callers can loop over it or ask its size without a
    // check of their own.
    if (!cell.isText()) return cell.isNull() ? Value::list() : cell;
    return engine::parseJson(cell.asText());
}

std::string timeText(double seconds) { return TimeUtils::getStandardFormatTimeString6(seconds); }

}  // namespace

void BarrackProductPanel::finalize() {
    if (_slider) _slider->finalize();
    _slider = nullptr;
    _icons.finalize();
    _needRows.clear();
    BasicPanel::finalize();
}

void BarrackProductPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(BARRACK_TITLE_TEXT));
    _needList = child<engine::ListView>("mainPanel/needListView");
    Game* game = gameOf(getView().getState());
    engine::Node* place = child("mainPanel/moveBtnContainer");
    if (game && place) {
        component::MoveBtnConfig config;
        config.moveCallback = take<&BarrackProductPanel::onCountMove>();
        // The slider is made once here and each show only resets its count. Without a game or a
        // container it stays null, and onShowHandler() then applies the count itself.
        _slider = engine::make<component::UIMoveBtn>(game->uiServices(), place, config, 1);
        _slider->setPos(0, 0);
    }
}

void BarrackProductPanel::registerEvents() {
    auto* sure = child<engine::Widget>("mainPanel/sureBtn");
    addTouchEventListener(sure, take<&BarrackProductPanel::onSureTouch>());
    storeWidget("sureBtn", sure);
    addTouchEventListener(child<engine::Widget>("mainPanel/headPanel/barrack_btn"),
                          take<&BarrackProductPanel::onInfoTouch>());
}

int64_t BarrackProductPanel::getAffordable() {
    GC_PANEL_GUARD(0);
    return _minNum;
}

int64_t BarrackProductPanel::getCount() {
    GC_PANEL_GUARD(0);
    return _count;
}

// Without a Building proxy the answer is false, so the soldier layout is the default.
bool BarrackProductPanel::isWorkshop() {
    GC_PANEL_GUARD(false);
    auto* buildings = proxy<BuildingProxy>();
    return buildings &&
           buildings->getCurBuildingInfo()["buildingType"].asInt() == BuildingTypeConfig::MAKE;
}

std::string BarrackProductPanel::variantPath() {
    GC_PANEL_GUARD(std::string());
    return isWorkshop() ? "mainPanel/downPanel2" : "mainPanel/downPanel";
}

// Brings three cost columns into one form of power, type and amount. A "need" entry [1, 200]
// becomes {Resource, 1, 200} and a "tankneed" entry [4, 2] becomes {Soldier, 4, 2}. An "itemneed"
// entry may name its own power: [5, 7, 2] is kept as it is, while [7, 2] becomes {Item, 7, 2}.
std::vector<BarrackProductPanel::Need> BarrackProductPanel::needsOf(const Value& info) {
    GC_PANEL_GUARD({});
    std::vector<Need> needs;
    for (const Value& need : jsonList(info["need"]).items())
        needs.push_back({GamePowerConfig::Resource, need.at(0).asInt(), need.at(1).asInt()});
    for (const Value& need : jsonList(info["itemneed"]).items()) {
        if (need.size() >= 3)
            needs.push_back({need.at(0).asInt(), need.at(1).asInt(), need.at(2).asInt()});
        else
            needs.push_back({GamePowerConfig::Item, need.at(0).asInt(), need.at(1).asInt()});
    }
    for (const Value& need : jsonList(info["tankneed"]).items())
        needs.push_back({GamePowerConfig::Soldier, need.at(0).asInt(), need.at(1).asInt()});
    return needs;
}

void BarrackProductPanel::onShowHandler(const Value& data) {
    auto* buildings = proxy<BuildingProxy>();
    auto* role = proxy<RoleProxy>();
    if (!buildings || !role || data["info"].isNull()) return;
    _info = data["info"];
    _needs = needsOf(_info);
    // This is the time for a single piece, already adjusted by the building's speed rate;
    // applyCount() multiplies it by the count.
    _unitTime = TimeUtils::getTimeBySpeedRate(
        static_cast<double>(_info["timeneed"].asInt()),
        static_cast<double>(buildings->getCurBuildingInfo()["speedRate"].asInt()));

    // The scarcest need sets the limit, with whole-number division: 1000 held at 300 each pays for
    // 3, 450 held at 200 each pays for 2, so _minNum ends at 2. A product without needs keeps
    // NO_LIMIT until the cap below.
    _minNum = NO_LIMIT;
    for (const Need& need : _needs) {
        // A need of nothing limits nothing.
        if (!_zeroDivisors.positive(static_cast<double>(need.amount), "need")) continue;
        _minNum = std::min(_minNum, role->getRolePowerValue(need.power, need.typeId) / need.amount);
    }
    // Holdings below 0 (a debt, a bad push) pay for nothing rather than for a negative order.
    _minNum = std::max<int64_t>(0, _minNum);
    // _payable keeps the figure before the cap, because onSureTouch() measures a preset against
    // the holdings and not against the slider's top. If the cap were 100 and the holdings paid for
    // 250, a preset of 150 would still be ordered.
    _payable = _minNum;
    _minNum = std::min(_minNum, MAX_PRODUCT_NUM);

    const bool workshop = isWorkshop();
    // Both variants are set on each show, since the panel may have been left in the other layout
    // by the building viewed before.
    showNode(child("mainPanel/downPanel2"), workshop);
    showNode(child("mainPanel/downPanel"), !workshop);
    renderHead(_info);
    // Rows drawn here multiply by the _count left from the previous show; the applyCount() call
    // that follows rewrites their amounts.
    renderNeeds();
    renderAttributes(_info);

    _preset = data.has("minValue");
    if (_slider) {
        // The slider reports its starting count, which the preset then replaces.
        _slider->setEnterCount(static_cast<int>(_minNum), workshop || _preset);
    }
    // With a slider and no preset, neither branch runs, as the slider's own report has set the
    // count. Without a slider nothing reports, so the starting count is applied here: 1 in the
    // workshop, otherwise all that can be paid for.
    if (_preset) applyCount(data["minValue"].asInt());
    else if (!_slider) applyCount(workshop ? 1 : _minNum);
}

void BarrackProductPanel::renderHead(const Value& info) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    const std::string head = "mainPanel/headPanel/";
    const bool workshop = isWorkshop();
    const bool soldier = !workshop;
    auto* name = child<engine::Text>(head + "nameTxt");
    if (name) name->setString(info["name"].asText());
    setText(head + "infoTxt", timeText(_unitTime));
    auto* soldiers = proxy<SoldierAccess>();
    setText(head + "numTxt",
            framework::formatPrintf(getTextWord(OWNED_SOLDIERS_TEXT),
                                    {Value(soldiers ? soldiers->getSoldierCountById(
                                                          info["ID"].asInt())
                                                    : 0)})
                .value_or(""));
    const Value needed = jsonList(info["Lvneed"]);
    // The size test comes first so that an empty requirement hides the button without its first
    // entry being read.
    showNode(child(head + "barrack_btn"), needed.size() > 0 &&
                                          needed.at(0).asInt() == BuildingTypeConfig::BARRACK);

    auto* icon = child<engine::ImageView>(head + "soldierIcon");
    auto* figure = child<engine::Widget>(head + "soldierPanel");
    showNode(icon, workshop);
    showNode(figure, soldier);
    if (workshop) {
        setTitle(true, getTextWord(MAKE_TITLE_TEXT));
        if (icon)
            game->uiServices().textures.updateImageView(
                icon, "images/otherIcon/" + std::to_string(info["icon"].asInt()) + ".png");
        // What follows is for soldiers only: the title by building type, the figure, and the name
        // colour from the soldier's ArmKindsConfig row.
        return;
    }
    auto* buildings = proxy<BuildingProxy>();
    const bool reform = buildings && buildings->getCurBuildingInfo()["buildingType"].asInt() ==
                                         BuildingTypeConfig::REFORM;
    setTitle(true, getTextWord(reform ? REFORM_TITLE_TEXT : BARRACK_TITLE_TEXT));
    component::ComponentUtils::SoldierSlot slot;
    slot.soldierType = info["ID"].asInt();
    slot.mode = 0;
    slot.showInfo = false;
    component::ComponentUtils::updateSoliderPos(game->uiServices(), figure, slot);
    const ConfigRow kind = services->configData().getConfigById("ArmKindsConfig", info["ID"]);
    setColour(name, qualityColour(kind.getInt("color")));
}

void BarrackProductPanel::renderNeeds() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_needList) return;
    Value rows = Value::list();
    for (const Need& need : _needs)
        rows.push(Value::map(
            {{"power", need.power}, {"typeid", need.typeId}, {"amount", need.amount}}));
    // renderNeedRow() appends to this list, so it is emptied first; otherwise applyCount() would
    // go on updating the rows of the former product.
    _needRows.clear();
    component::ComponentUtils::renderListView(game->uiServices(), _needList, rows, Value(),
                                              take<&BarrackProductPanel::renderNeedRow>(), false,
                                              true);
}

// Draws one cost row. The list passes the row widget at position 1 and the map built by
// renderNeeds() at position 2.
void BarrackProductPanel::renderNeedRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    auto* role = proxy<RoleProxy>();
    if (!row || !game || !role) return;
    const Value need = args.at(2);
    const int64_t power = need["power"].asInt();
    const int64_t owned = role->getRolePowerValue(power, need["typeid"].asInt());
    // The need travels with its row, so applyCount() can work out the amount again without
    // matching rows to _needs by position.
    row->setProperty("need", need);
    _needRows.emplace_back(row);

    // A soldier the product consumes is drawn as the barracks draws it, small.
    const bool soldier = power == GamePowerConfig::Soldier;
    // Only the icon uses the replaced power; the holdings above were looked up with the real one.
    const Value iconRecord =
        Value::map({{"power", soldier ? GamePowerConfig::SoldierBarrack : power},
                    {"typeid", need["typeid"]},
                    {"num", 0}});
    component::UIIconOptions options;
    options.showCount = false;
    engine::Node* holder = child(row, "iconImg");
    if (component::UIIcon* icon =
            _icons.show(game->uiServices(), row, holder, iconRecord, options)) {
        // The scale is set both ways, so a holder that showed a soldier before returns to full
        // size for another kind of need.
        holder->setScale(soldier ? SOURCE_ICON_SCALE : 1);
        setText(row, "nameTxt", icon->getName());
    }
    // The mark compares the holdings with the amount for one piece, and applyCount() leaves it
    // alone: at 300 each, 500 held gives "√" and 200 held gives "×".
    const bool enough = owned >= need["amount"].asInt();
    const engine::Color3B colour =
        enough ? ColorUtils::wordColorLight03 : ColorUtils::wordColorLight04;
    setText(row, "needTxt", framework::StringUtils::formatNumberByK(Value(need["amount"].asInt() *
                                                                         _count)));
    setText(row, "haveTxt", framework::StringUtils::formatNumberByK(Value(owned)));
    setColour(child<engine::Text>(row, "haveTxt"), colour);
    setText(row, "stateTxt", enough ? "√" : "×");
    setColour(child<engine::Text>(row, "stateTxt"), colour);
}

void BarrackProductPanel::renderAttributes(const Value& info) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    engine::Node* panel = child("mainPanel/Panel_attribute");
    if (!services || !game || !panel) return;
    panel->setVisible(!isWorkshop());
    if (isWorkshop()) return;
    const ConfigRow kind = services->configData().getConfigById("ArmKindsConfig", info["ID"]);
    for (const auto& [key, column] : ATTRIBUTES) {
        engine::Node* item = child(panel, "item" + std::to_string(key));
        if (!item) continue;
        // The skill has no number to show: its text takes the name's place, the value is blanked
        // and the icon follows the soldier's type.
        if (key == SKILL_KEY) {
            setText(item, "name", kind.getText(column));
            setText(item, "value", "");
            if (auto* icon = child<engine::ImageView>(item, "icon"))
                game->uiServices().textures.updateImageView(
                    icon, "images/littleIcon/" + std::to_string(kind.getInt("type")) + ".png");
            continue;
        }
        // Attribute names sit in the text table at a fixed base plus the key, so key 21 reads the
        // text 21 places after the base.
        setText(item, "name", getTextWord(ATTRIBUTE_NAME_TEXT + key));
        setText(item, "value", std::to_string(kind.getInt(column)));
    }
}

void BarrackProductPanel::onCountMove(const Value& count) {
    GC_PANEL_GUARD();
    applyCount(count.asInt());
}

// The one place where _count is set and shown. It needs _minNum, _unitTime and the cost rows of
// the current product, so onShowHandler() prepares those before a count arrives.
void BarrackProductPanel::applyCount(int64_t count) {
    GC_PANEL_GUARD();
    engine::Node* sure = child("mainPanel/sureBtn");
    // When the count or the limit is 0, the button is disabled but the texts still show the cost
    // and time of one piece, rather than zeros.
    if (count == 0 || _minNum == 0) {
        NodeUtils::setEnable(sure, false);
        count = 1;
    } else {
        NodeUtils::setEnable(sure, true);
    }
    _count = count;
    for (const auto& held : _needRows) {
        engine::Widget* row = held.get();
        if (!row) continue;
        // The amount is always taken from the stored need and not from the shown text, so repeated
        // moves don't compound: 300 each at a count of 4 gives 1200, and back at 2 gives 600.
        setText(row, "needTxt",
                framework::StringUtils::formatNumberByK(
                    Value(row->getProperty("need")["amount"].asInt() * count)));
    }
    const std::string variant = variantPath() + "/";
    // A piece that takes 90 seconds shows the time for 360 seconds at a count of 4.
    setText(variant + "infoTxt", timeText(_unitTime * static_cast<double>(count)));
    auto* label = child<engine::Text>(variant + "numTxt");
    if (label) {
        label->setString(
            framework::formatPrintf(getTextWord(COUNT_TEXT), {Value(count)}).value_or(""));
    }
    // The frame is fitted to the label's width, so this has to follow the setString() above; its
    // height stays as it was.
    engine::Node* frame = child(variant + (isWorkshop() ? "Image_1400" : "Image_13"));
    if (frame && label) {
        frame->setContentSize({label->getContentSize().width + FRAME_PADDING,
                               frame->getContentSize().height});
    }
}

void BarrackProductPanel::onSureTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    // A guided tap reaches a disabled confirm too: what nothing pays for is never ordered.
    if (!_preset && _minNum == 0) return;
    Game* game = gameOf(getView().getState());
    auto* buildings = proxy<BuildingProxy>();
    if (game) game->audioManager().playEffect(CONFIRM_SOUND);
    if (buildings) {
        // The slider keeps within what can be paid; a preset count may not.
        if (_preset && _count > _payable) {
            buildings->errorCodeHandler(PRODUCE_CMD, SHORTAGE_CODE);
        } else {
            const Value record = buildings->getCurBuildingInfo();
            dispatchEvent(BarrackEvent::PRODUCTION_REQ,
                          Value::map({{"buildingType", record["buildingType"]},
                                      {"index", record["index"]},
                                      {"typeid", _info["ID"]},
                                      {"num", _count}}));
        }
    }
    // Reached after an order and after a shortage alike: the dialog closes and the frame, if there
    // is one, turns to the queue tab.
    hide();
    if (BasicPanel* frame = getPanel(BarrackPanel::NAME))
        frame->changeTabSelectByName(RecruitingPanel::NAME);
}

void BarrackProductPanel::onInfoTouch(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    // The cast gives null under any other kind of view, and the tap then does nothing.
    if (auto* view = dynamic_cast<BarrackView*>(&getView()))
        view->showSoldierInfo(*this, _info["ID"].asInt());
}

}  // namespace game
