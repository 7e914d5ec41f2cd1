/*
 * Turns one building's level row and record into labels, buttons and requirement rows, and turns
 * presses into requests. updateInfo() comes first: it keeps the row, type and index, works out the
 * duration, switches between the idle and running states, and sets the two shortage flags that
 * onUpBtnTouch() reads later. From then on update() redraws the countdown from the store's timer,
 * and a role change leads through updateAllInfo() back into updateInfo(). Drawing uses the kept
 * type and index, while the request handlers ask the store for its current building at the moment
 * they run, so the host has to keep both on the same building.
 */
#include "modules/mainScene/view/UIBuilding.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/TipLineLabel.h"
#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/LegionHelpAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

namespace {

using engine::Value;
using framework::BasicPanel;
namespace P = PlayerPowerDefine;
namespace T = BuildingTypeConfig;

constexpr int TEXT_HINT_BASE = 18101;  // + type, for types 8 to 10
constexpr int TEXT_HINT_OTHER = 18112;
constexpr int TEXT_BUILD = 801;
constexpr int TEXT_CANCEL_CONFIRM = 808;
constexpr int TEXT_DEMOLISH_CONFIRM = 809;
constexpr int TEXT_UPGRADE = 810;
constexpr int TEXT_GOLD_UPGRADE = 818;
constexpr int TEXT_SHORT_RESOURCES = 819;
constexpr int TEXT_SHORT_COMMAND = 823;
constexpr int TEXT_SPEED_UP = 8403;
constexpr int TEXT_FREE_FINISH = 8404;
constexpr int TEXT_ASK_HELP = 8405;

constexpr const char* FREE_NORMAL = "images/gui/Btn_A_none.png";
constexpr const char* FREE_PRESSED = "images/gui/Btn_A_down.png";
constexpr const char* PAID_NORMAL = "images/gui/Btn_C_none.png";
constexpr const char* PAID_PRESSED = "images/gui/Btn_C_down.png";
constexpr const char* NEED_PROPERTY = "needInfo";

// The FillListConfig type that sells a resource, by the resource's attribute id.
int64_t fillListTypeOf(int64_t resourceId) {
    // A resource outside these five gives 0, which onClickAdd() takes as nothing to sell and so
    // opens no dialog.
    switch (resourceId) {
        case P::POWER_tael: return 1;
        case P::POWER_iron: return 2;
        case P::POWER_stones: return 3;
        case P::POWER_wood: return 4;
        case P::POWER_food: return 5;
        default: return 0;
    }
}

// Takes null so that callers can pass the result of a child lookup directly; a part the layout
// lacks is skipped.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// Either early return leaves the widget without a usable skin, and updateInfo() tests for that
// before it draws. The button pointers are looked up before the listeners are attached, because
// addTouchEventListener() gets the pointers themselves.
UIBuilding::UIBuilding(engine::Node* parent, framework::BasicPanel& hostPanel, UIBuildingHost& host,
                       engine::Node* fitTarget)
    : Ref("UIBuilding"), _hostPanel(hostPanel), _host(host) {
    Game* g = game();
    if (!g) return;
    _skin = std::make_unique<component::UISkin>(g->layoutReader(), LAYOUT);
    if (!_skin->root) return;
    _skin->setParent(parent);
    _skin->setTouchEnabled(false);
    _upBtn = BasicPanel::child<engine::Button>(root(), "mainPanelN/upBtn");
    _cancelBtn = BasicPanel::child<engine::Button>(root(), "mainPanelN/cancelBtn");
    _quickBtn = BasicPanel::child<engine::Button>(root(), "mainPanelN/quickBtn");
    _demolitBtn = BasicPanel::child<engine::Button>(root(), "mainPanelN/demolitBtn");
    adjustView(fitTarget);
    component::ComponentUtils& utils = g->componentUtils();
    utils.addTouchEventListener(_upBtn, engine::Callback::of<&UIBuilding::onUpBtnTouch>(this));
    utils.addTouchEventListener(_cancelBtn,
                                engine::Callback::of<&UIBuilding::onCancelBtnTouch>(this));
    utils.addTouchEventListener(_quickBtn, engine::Callback::of<&UIBuilding::onQuickHandler>(this));
    utils.addTouchEventListener(_demolitBtn,
                                engine::Callback::of<&UIBuilding::onDemolitBtnTouch>(this));
    // Kept in a member because finalize() has to hand the same callback to removeEventListener().
    _roleListener = engine::Callback::of<&UIBuilding::updateAllInfo>(this);
    if (RoleProxy* r = _hostPanel.proxy<RoleProxy>())
        r->addEventListener(AppEvent::PROXY_UPDATE_ROLE_INFO, _roleListener);
}

Game* UIBuilding::game() const { return gameOf(_hostPanel.getView().getState()); }

std::string UIBuilding::text(int id) const { return _hostPanel.getTextWord(id); }

engine::Widget* UIBuilding::root() const { return _skin ? _skin->getRootNode() : nullptr; }

// Does nothing without a fitting target, so a host that passes none to the constructor keeps the
// positions of the layout. It can be called again later with another target.
void UIBuilding::adjustView(engine::Node* fitTarget) {
    Game* g = game();
    if (!fitTarget || !g) return;
    framework::NodeUtils::adaptiveTopPanelAndListView(
        g->services().timerManager(), BasicPanel::child(root(), "topPanel"),
        BasicPanel::child(root(), "mainPanelN/needListView"), std::nullopt, fitTarget);
}

// The order matters: the role listener goes first, so that no role change redraws a widget that is
// half taken down. The dialog and the icons go before the skin, since the icons sit in containers
// that belong to the skin's layout. The four buttons are plain pointers into that layout and are
// cleared with it, so the getters then return null.
void UIBuilding::finalize() {
    if (RoleProxy* r = _hostPanel.proxy<RoleProxy>())
        r->removeEventListener(AppEvent::PROXY_UPDATE_ROLE_INFO, _roleListener);
    if (_speedUp) _speedUp->finalize();
    _speedUp.reset();
    for (auto& [container, icon] : _icons) icon->finalize();
    _icons.clear();
    if (_skin) _skin->finalize();
    _skin.reset();
    _upBtn = _cancelBtn = _quickBtn = _demolitBtn = nullptr;
}

// Redraws everything from a level row and a record. Type, index and duration must be set before
// showBuildingState(), because a running upgrade draws its countdown at once from these three.
void UIBuilding::updateInfo(const ConfigRow& info, const Value& buildingInfo) {
    Game* g = game();
    if (!_skin || !_skin->root || !g) return;
    _info = info;
    _buildingInfo = buildingInfo;
    _buildingType = buildingInfo["buildingType"].asInt32();
    _index = buildingInfo["index"].asInt32();

    if (auto* picture = BasicPanel::child<engine::ImageView>(root(), "topPanel/typeContainer")) {
        g->uiServices().textures.updateImageView(
            picture,
            framework::formatPrintf("images/buildingIcon/building_%d.png", {Value(_buildingType)})
                .value_or(""));
    }
    // The academy types have consecutive hint texts: type 8 reads 18101 + 8 = 18109 and type 10
    // reads 18111, just below 18112, the text for the other types.
    const bool academyLike = _buildingType >= T::SCIENCE && _buildingType <= T::REFORM;
    BasicPanel::setText(root(), "mainPanelN/tipTxt",
                        text(academyLike ? TEXT_HINT_BASE + _buildingType : TEXT_HINT_OTHER));

    // A row without requirements stands for the highest level: the whole lower panel with bar,
    // buttons and list is hidden and the maximum-level label is shown instead. The code below
    // still runs and fills the hidden parts.
    const Value need = info.getJson("need");
    const bool highest = !need.isList() || need.size() == 0;
    show(BasicPanel::child(root(), "topPanel/maxLvTxt"), highest);
    show(BasicPanel::child(root(), "mainPanelN"), !highest);

    BasicPanel::setText(root(), "topPanel/nameTxt", info.getText("name"));
    _isFieldBuilding = BuildingProxy::isFieldBuilding(_buildingType);

    if (engine::Node* infoTxt = BasicPanel::child(root(), "topPanel/infoTxt")) {
        // The layout's plain text only marks the place. The rich label is made once at its
        // position and reused by later updates, which change just its string; without this test
        // each update would stack another label on top.
        if (!_richLabel && infoTxt->getParent()) {
            _richLabel = component::ComponentUtils::createRichLabel(
                "", component::TipLineLabel::DEFAULT_FONT_SIZE, {}, 2);
            _richLabel->setPosition(infoTxt->getPosition());
            infoTxt->getParent()->addChild(_richLabel);
        }
        if (_richLabel) _richLabel->setString(info.get("info"));
        infoTxt->setVisible(false);
    }

    // An empty level row or a missing store gives a duration of 0, which drawCountdown() must not
    // divide by.
    BuildingProxy* store = _hostPanel.proxy<BuildingProxy>();
    _upGradeTime =
        store && info ? store->getBuildingUpLevelTime(_buildingType, info.getInt("lv")) : 0;
    BasicPanel::setText(
        root(), "topPanel/timeTxt",
        framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(_upGradeTime)));

    showBuildingState(buildingInfo["levelTime"].asInt());

    Value rows = Value::list();
    // The command-level requirement, if there is one, is put in front of the resources, so it
    // takes the first row of the list.
    const int64_t commandLv = info.getInt("commandlv");
    if (commandLv > 0) {
        rows.push(
            Value::map({{"power", GamePowerConfig::Command}, {"typeid", 1}, {"num", commandLv}}));
    }
    // Each requirement entry is a pair: the resource's id at position 0 and the amount at position
    // 1.
    if (need.isList()) {
        for (const Value& entry : need.items()) {
            rows.push(Value::map({{"power", GamePowerConfig::Resource},
                                  {"typeid", entry.at(0).asInt()},
                                  {"num", entry.at(1).asInt()}}));
        }
    }
    // Both flags come from the rows themselves, not from the rows drawn: a
    // lazy list may draw some rows later.
    _isFullRes = true;
    _isFullLv = true;
    for (const Value& row : rows.items()) {
        const int64_t owned = _hostPanel.proxy<RoleProxy>()
                                  ? _hostPanel.proxy<RoleProxy>()->getRolePowerValue(
                                        row["power"].asInt(), row["typeid"].asInt())
                                  : 0;
        // Owning exactly the required amount is enough: a need of 500 with 500 owned passes, with
        // 499 it clears a flag. Without a role proxy the owned amount counts as 0, so each row
        // with a positive amount is short.
        if (row["num"].asInt() <= owned) continue;
        if (row["power"].asInt() == GamePowerConfig::Command) {
            _isFullLv = false;
        } else {
            _isFullRes = false;
        }
    }
    if (_upBtn) {
        // Level 0 is a building not yet built, and its title stays "build" even when resources are
        // short. A missing command level does not show in the title either; the player learns of
        // it on pressing the button.
        const int64_t level = buildingInfo["level"].asInt();
        _upBtn->setTitleText(
            text(level == 0 ? TEXT_BUILD : (_isFullRes ? TEXT_UPGRADE : TEXT_SHORT_RESOURCES)));
    }
    if (auto* list = BasicPanel::child<engine::ListView>(root(), "mainPanelN/needListView")) {
        component::ComponentUtils::renderListView(
            g->uiServices(), list, rows, Value(),
            engine::Callback::of<&UIBuilding::renderNeetListView>(this), false, true, 0.0);
    }
}

// A null widget withdraws the name, so the tutorial does not keep pointing at a widget that no
// longer applies.
void UIBuilding::storeGuideWidget(const std::string& name, engine::Node* widget) {
    if (widget) {
        _hostPanel.storeWidget(name, widget);
    } else {
        _hostPanel.resetStoredWidget(name);
    }
}

// Running and idle exclude each other: the bar, cancel and quick buttons show only with a
// levelTime above 0, the upgrade button only without one, and demolish additionally needs a field
// building. While an upgrade runs, drawCountdown() replaces the "nextWidget" stored here, so it
// has to come last.
void UIBuilding::showBuildingState(int64_t levelTime) {
    engine::Node* barFrame = BasicPanel::child(root(), "mainPanelN/timeBarImg");
    storeGuideWidget("nextWidget", barFrame);
    // With the speed-up dialog already open, the step that leads to it is withdrawn; otherwise a
    // redraw during the dialog would offer it again.
    const bool speedUpShown = _speedUp && _speedUp->isVisible();
    storeGuideWidget("nextAccWidget", speedUpShown ? nullptr : barFrame);
    _isUpGradeing = levelTime > 0;
    for (const char* part : {"mainPanelN/timeBarImg", "mainPanelN/timeBar", "mainPanelN/remainTxt"})
        show(BasicPanel::child(root(), part), _isUpGradeing);
    show(_cancelBtn, _isUpGradeing);
    show(_quickBtn, _isUpGradeing);
    show(_upBtn, !_isUpGradeing);
    show(_demolitBtn, !_isUpGradeing && _isFieldBuilding);
    if (_isUpGradeing) drawCountdown();
}

// The dialog is updated even when this widget shows no running upgrade, because it follows its
// timer by itself and has to notice when to hide.
void UIBuilding::update() {
    if (_isUpGradeing) drawCountdown();
    if (_speedUp) _speedUp->update();
}

void UIBuilding::drawCountdown() {
    BuildingProxy* store = _hostPanel.proxy<BuildingProxy>();
    RoleProxy* player = _hostPanel.proxy<RoleProxy>();
    Game* g = game();
    if (!store || !player || !g) return;
    // The remaining time is read from the store each second rather than counted down here, so the
    // label cannot drift from the store's timer.
    const int64_t remain = store->getBuildingUpReTime(_buildingType, _index);
    BasicPanel::setText(
        root(), "mainPanelN/remainTxt",
        framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(remain)));
    // Without a level row the duration is 0: the bar stays empty.
    double percent = 0;
    if (_upGradeTime > 0) {
        // The share already done: with a duration of 200 s and 50 s left, (200 - 50) * 100 / 200
        // gives 75. If more time remains than the level's duration, say 120 s of 100 s, the result
        // of -20 is raised to 0.
        percent = std::max(0.0, static_cast<double>(_upGradeTime - remain) * 100.0 /
                                    static_cast<double>(_upGradeTime));
    }
    if (auto* bar = BasicPanel::child<engine::LoadingBar>(root(), "mainPanelN/timeBar"))
        bar->setPercent(percent);
    // "nextWidget" is withdrawn on each tick and stored again only once the rest fits in the free
    // time, so the tutorial's step waits until the finish costs nothing.
    storeGuideWidget("nextWidget", nullptr);
    if (!_quickBtn) return;
    TextureManager& textures = g->uiServices().textures;
    // The title follows the same order of tests as onQuickHandler(): free finish, legion help,
    // speed-up. Change both together, or the button will announce something other than what it
    // does.
    if (remain <= player->getFreeTime()) {
        _quickBtn->setTitleText(text(TEXT_FREE_FINISH));
        textures.updateButtonNormal(_quickBtn, FREE_NORMAL);
        textures.updateButtonPressed(_quickBtn, FREE_PRESSED);
        storeGuideWidget("nextWidget", BasicPanel::child(root(), "mainPanelN/remainTxt"));
        return;
    }
    auto* legion = _hostPanel.proxy<LegionHelpAccess>();
    // Whatever the name suggests, a true result here means that help can still be asked for. The
    // index comes first in this call, while the help request in onQuickHandler() takes the type
    // first.
    const bool mayAsk =
        player->hasLegion() && legion && legion->isBuildingHelped(_index, _buildingType);
    _quickBtn->setTitleText(text(mayAsk ? TEXT_ASK_HELP : TEXT_SPEED_UP));
    textures.updateButtonNormal(_quickBtn, PAID_NORMAL);
    textures.updateButtonPressed(_quickBtn, PAID_PRESSED);
}

// Draws one requirement row. The list passes the row's widget at position 1 of the arguments, its
// data at 2 and its position at 3; an argument that is no widget is ignored.
void UIBuilding::renderNeetListView(const Value& args) {
    Game* g = game();
    auto* item = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!item || !g) return;
    const Value need = args.at(2);
    const int64_t position = args.at(3).asInt();
    show(item->getChildByName("bgImg"), position % 2 == 0);

    engine::Node* container = item->getChildByName("iconContainer");
    std::string name;
    if (container) {
        const Value record = Value::map(
            {{"power", need["power"]}, {"typeid", need["typeid"]}, {"num", need["num"]}});
        // Icons are kept by their container, so a row widget that is drawn again gets new data in
        // its existing icon instead of a second icon over the first.
        auto found = _icons.find(container);
        if (found == _icons.end()) {
            component::UIIconOptions options;
            options.showCount = false;
            auto icon =
                engine::make<component::UIIcon>(g->uiServices(), container, record, options);
            icon->setScale(ICON_SCALE);
            icon->setPosition(container->getContentSize().width / 2,
                              container->getContentSize().height / 2);
            found = _icons.emplace(container, icon).first;
        } else {
            found->second->updateData(record);
        }
        name = found->second->getName();
    }
    if (auto* label = BasicPanel::child<engine::Text>(item, "nameTxt")) label->setString(name);

    const bool commandRow = need["power"].asInt() == GamePowerConfig::Command;
    const int64_t required = need["num"].asInt();
    const int64_t owned = _hostPanel.proxy<RoleProxy>()
                              ? _hostPanel.proxy<RoleProxy>()->getRolePowerValue(
                                    need["power"].asInt(), need["typeid"].asInt())
                              : 0;
    // Command levels read as "Lv.12", resource amounts go through the shortening number format;
    // the required and the owned label share this, so both have the same form.
    auto amount = [commandRow](int64_t n) {
        return commandRow ? framework::formatPrintf("Lv.%d", {Value(n)}).value_or("")
                          : framework::StringUtils::formatNumberByK(Value(n));
    };
    if (auto* label = BasicPanel::child<engine::Text>(item, "needTxt"))
        label->setString(amount(required));
    const bool met = required <= owned;
    if (auto* label = BasicPanel::child<engine::Text>(item, "haveTxt")) {
        label->setString((met ? "√" : "×") + amount(owned));
        const engine::Color3B colour =
            met ? framework::ColorUtils::wordColorLight03 : framework::ColorUtils::wordColorLight04;
        label->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    if (auto* add = BasicPanel::child<engine::Widget>(item, "addBtn")) {
        add->setVisible(!met);
        // One handler serves the add buttons of all rows, so the button carries its own
        // requirement. It is written on each draw, also when the button is hidden, so a reused row
        // does not keep the data of an earlier one.
        add->setProperty(NEED_PROPERTY, Value::map({{"need", need}, {"position", position}}));
        g->componentUtils().addTouchEventListener(
            add, engine::Callback::of<&UIBuilding::onAddBtnTouch>(this));
    }
}

// The command level is tested first, because gold can replace missing resources but not a missing
// level. A player short of both sees only the command-centre question.
void UIBuilding::onUpBtnTouch() {
    Game* g = game();
    if (!g) return;
    g->audioManager().playEffect(UPGRADE_SOUND);
    if (!_isFullLv) {
        _hostPanel.showMessageBox(text(TEXT_SHORT_COMMAND),
                                  engine::Callback::bind(this, [this] { toCommandCentre(); }));
        return;
    }
    if (!_isFullRes) {
        // The price is copied into the callback, so the amount checked on confirmation is the one
        // the message showed, even if a redraw has changed the level row meanwhile.
        const int64_t gold = _info.getInt("gold");
        _hostPanel.showMessageBox(framework::formatPrintf(text(TEXT_GOLD_UPGRADE), {Value(gold)})
                                      .value_or(text(TEXT_GOLD_UPGRADE)),
                                  engine::Callback::bind(this, [this, gold] {
                                      isShowRechargeUI(
                                          gold, [this] { sendUpgrade(BuildingProxy::PAY_GOLD); });
                                  }));
        return;
    }
    sendUpgrade(BuildingProxy::PAY_RESOURCES);
}

// Only sends the request; the widget's own state stays as it is until the next updateInfo().
void UIBuilding::sendUpgrade(int payment) {
    BuildingProxy* store = _hostPanel.proxy<BuildingProxy>();
    if (!store) return;
    const Value current = store->getCurBuildingInfo();
    store->onTriggerNet280001Req(Value::map({{"index", current["index"]},
                                             {"buildingType", current["buildingType"]},
                                             {"type", payment}}));
}

// Only compares and spends nothing. An exact match is enough: 30 gold covers a price of 30.
// Without a role proxy the gold counts as 0, so a price above 0 leads to the recharge prompt and
// `then` does not run.
void UIBuilding::isShowRechargeUI(int64_t amount, const std::function<void()>& then) {
    RoleProxy* player = _hostPanel.proxy<RoleProxy>();
    const int64_t gold = player ? player->getRoleAttrValue(P::POWER_gold) : 0;
    if (gold >= amount) {
        then();
        return;
    }
    Game* g = game();
    if (g && g->cityDialogs().showRecharge) {
        g->cityDialogs().showRecharge(_hostPanel);
    } else {
        framework::logger::info("UIBuilding: no recharge prompt to show");
    }
}

void UIBuilding::onCancelBtnTouch() {
    _hostPanel.showMessageBox(
        text(TEXT_CANCEL_CONFIRM), engine::Callback::bind(this, [this] {
            // The store and its current building are read when the player confirms, not when the
            // question opens.
            BuildingProxy* store = _hostPanel.proxy<BuildingProxy>();
            if (!store) return;
            const Value current = store->getCurBuildingInfo();
            store->onTriggerNet280003Req(Value::map(
                {{"buildingType", current["buildingType"]}, {"index", current["index"]}}));
        }));
}

void UIBuilding::onDemolitBtnTouch() {
    _hostPanel.showMessageBox(text(TEXT_DEMOLISH_CONFIRM), engine::Callback::bind(this, [this] {
                                  BuildingProxy* store = _hostPanel.proxy<BuildingProxy>();
                                  if (!store) return;
                                  store->onTriggerNet280005Req(Value::map(
                                      {{"index", store->getCurBuildingInfo()["index"]}}));
                                  // The host is told after the request has gone out, and not at
                                  // all if there was no store to send it.
                                  _host.onDemolitHandler();
                              }));
}

void UIBuilding::onQuickHandler(const Value& touch) {
    BuildingProxy* store = _hostPanel.proxy<BuildingProxy>();
    RoleProxy* player = _hostPanel.proxy<RoleProxy>();
    Game* g = game();
    if (!store || !player || !g) return;
    const Value current = store->getCurBuildingInfo();
    const int type = current["buildingType"].asInt32();
    const int index = current["index"].asInt32();
    const int64_t remain = store->getBuildingUpReTime(type, index);
    // The flag skips the comparison with the free time, so a press that carries it sends the
    // finish request whatever time is left.
    const bool forced = touch["value"].asBool();
    if (forced || remain <= player->getFreeTime()) {
        store->onTriggerNet280004Req(
            Value::map({{"index", index}, {"useType", 1}, {"buildingType", type}}));
        return;
    }
    auto* legion = _hostPanel.proxy<LegionHelpAccess>();
    // Asking for help ends the press here; the speed-up dialog opens on a later press, once
    // isBuildingHelped() no longer answers true.
    if (player->hasLegion() && legion && legion->isBuildingHelped(index, type)) {
        store->onTriggerNet280017Req(type, index);
        legion->showHelp();
        return;
    }
    storeGuideWidget("nextAccWidget", nullptr);
    // The dialog is made on the first need and kept for later presses until finalize(). If none
    // could be made, the member stays null and the next press tries again.
    if (!_speedUp) {
        if (!g->cityDialogs().showAcceleration) {
            framework::logger::info("UIBuilding: no speed-up dialog to show");
            return;
        }
        _speedUp = g->cityDialogs().showAcceleration(_hostPanel, _host, true);
        if (!_speedUp) return;
    }
    _speedUp->show(current, Value(), Value(), _upGradeTime);
}

void UIBuilding::onAddBtnTouch(const Value& touch) {
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value stored = sender->getProperty(NEED_PROPERTY);
    onClickAdd(stored["need"], stored["position"].asInt());
}

void UIBuilding::onClickAdd(const Value& need, int64_t /*position*/) {
    if (need["power"].asInt() == GamePowerConfig::Command) {
        toCommandCentre();
        return;
    }
    // The resource decides what is sold, whatever row it stands in.
    const int64_t fillListType = fillListTypeOf(need["typeid"].asInt());
    Game* g = game();
    // This also covers a resource that none of the five purchase types sells.
    if (!g || fillListType == 0) return;
    if (!g->cityDialogs().showResourceBuy) {
        framework::logger::info("UIBuilding: no resource purchase to show");
        return;
    }
    g->cityDialogs().showResourceBuy(_hostPanel, fillListType,
                                     engine::Callback::of<&UIBuilding::onItemReq>(this));
}

// Type and index of the present building must be read before setBuildingPos() makes the command
// centre the current one; otherwise the way back would lead to the command centre itself.
void UIBuilding::toCommandCentre() {
    BuildingProxy* store = _hostPanel.proxy<BuildingProxy>();
    Game* g = game();
    if (!store || !g) return;
    const Value current = store->getCurBuildingInfo();
    const int type = current["buildingType"].asInt32();
    const int index = current["index"].asInt32();
    const std::string mainScene(ModuleName::MainSceneModule);
    const std::string upPanel = "BuildingUpPanel";
    std::string targetModule = mainScene;
    std::optional<std::string> targetPanel = upPanel;
    // Types 2 to 6 return to the city's upgrade panel. For other types the module comes from the
    // configuration row matching both type and index, and no panel is named.
    if (!(type >= 2 && type <= 6)) {
        targetModule =
            g->services()
                .configData()
                .getInfoFindByTwoKey("BuildOpenConfig", "type", Value(type), "ID", Value(index))
                .getText("moduleName");
        targetPanel = std::nullopt;
    }
    // Buildings configured for the warehouse module also return to the city's upgrade panel, and
    // for them the host is not asked to hide.
    if (targetModule == ModuleName::WarehouseModule) {
        targetModule = mainScene;
        targetPanel = upPanel;
    } else {
        _hostPanel.dispatchEvent(HIDE_SELF_EVENT);
    }
    // Has to precede show(), so that the upgrade panel finds the command centre as the viewed
    // building when it opens.
    store->setBuildingPos(T::COMMAND, 1);
    framework::BasicPanel* panel = _hostPanel.getModulePanel(mainScene, upPanel);
    if (!panel) {
        framework::logger::info("UIBuilding: the city's upgrade screen is not there");
        return;
    }
    // Closing the command centre's screen brings the player back here.
    ModuleJumpManager* jumps = &g->moduleJumpManager();
    // The callback is bound to the store and holds copies of type, index and target, not this
    // widget, so it does not depend on the widget still being there when the panel closes. It
    // restores the viewed building before the jump, so the screen that opens finds the right one.
    panel->show(Value(engine::Callback::bind(
        store,
        [store, jumps, type, index, targetModule, targetPanel] {
            store->setBuildingPos(type, index);
            jumps->jump(targetModule, targetPanel);
        },
        "UIBuilding back from the command centre")));
}

void UIBuilding::onItemReq(const Value& record) {
    if (BuildingProxy* store = _hostPanel.proxy<BuildingProxy>()) store->buyResourceReq(record);
}

void UIBuilding::updateAllInfo() {
    // A hidden widget skips the redraw, so it can show old amounts until the next updateInfo() or
    // role change while visible.
    if (!_skin || !_skin->isVisible()) return;
    BuildingProxy* store = _hostPanel.proxy<BuildingProxy>();
    if (!store) return;
    // After a re-login the record kept here is no longer the store's: file
    // the store's own record of this building, never the kept one.
    Value current = store->getBuildingInfo(_buildingType, _index);
    if (current.isNull()) return;
    // The level row is the one from the last updateInfo(); only the record and the owned amounts
    // are fresh. A new level therefore needs a new row from the host.
    updateInfo(_info, current);
    store->updateBuildingInfo(current, false);
}

}  // namespace game
