/*
 * Draws the commander screen's details tab and answers its touches. A full render copies the
 * role's values into a Snapshot, draws the header from it, then passes the same snapshot to the
 * row renderers, so header and rows agree with one another. Between renders, update() refreshes
 * the countdowns, comparing the energy and boom remembered from the last render with their caps.
 * Touch handlers read what they need from properties stored on the touched node. Icons, glows and
 * effects are created on first use, kept in maps and released in finalize(), while tip and row
 * items are held by weak references.
 */
#include "modules/personInfo/panel/PersonInfoDetailsPanel.h"

#include <algorithm>
#include <vector>

#include "component/UICCBLayer.h"
#include "component/UIHeadImg.h"
#include "component/UIIcon.h"
#include "component/UITip.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/personInfo/view/PersonInfoView.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

// Must match the size of `_items` in the header and the number of entries in OWN below, because
// both are indexed by row position.
constexpr int ROWS = 4;
constexpr double LABEL_GAP = 2;

}  // namespace

// Components are finalized before their references are dropped, and all of that comes before the
// base class finalizes the panel they were built on. Clearing the maps also means a later render
// would create new components instead of updating finalized ones.
void PersonInfoDetailsPanel::finalize() {
    if (_head) _head->finalize();
    _head = nullptr;
    for (auto& [position, icon] : _icons) icon->finalize();
    _icons.clear();
    for (auto& [button, glow] : _glows) glow->finalize();
    _glows.clear();
    for (auto& [position, effect] : _successEffects) effect->finalize();
    _successEffects.clear();
    _model = nullptr;
    BasicPanel::finalize();
}

void PersonInfoDetailsPanel::initPanel() {
    BasicPanel::initPanel();
    _role = proxy<RoleProxy>();
    _tipPrefix = getTextWord(TIP_PREFIX_TEXT);
    _listView = child<engine::ListView>("ListView_1");
    // A copy as laid out: the first row is drawn over before rows are cloned.
    if (_listView && !_listView->getItems().empty()) _model = _listView->getItem(0)->clone();
}

// Rendering comes first and does not depend on the services; only the layout step does. The list
// is fitted under the header panel and bounded by the tabs panel, or by the background's top when
// there are no tabs.
void PersonInfoDetailsPanel::onShowHandler(const Value& /*data*/) {
    _energyCap = ENERGY_CAP;
    onUpdateDetailsInfo();
    if (Services* services = getView().services()) {
        engine::Node* tabs = getTabsPanel();
        framework::NodeUtils::adaptiveTopPanelAndListView(
            services->timerManager(), getChildByName("Panel_42"), _listView,
            framework::NodeUtils::Anchor(GlobalConfig::downHeight),
            tabs ? framework::NodeUtils::Anchor(tabs) : framework::NodeUtils::Anchor(getBgTopY()));
    }
}

// Without a role every number stays 0, the name empty and `prestageState` unset. Callers therefore
// need no null check, but they must cope with level 0.
PersonInfoDetailsPanel::Snapshot PersonInfoDetailsPanel::getSnapshot() {
    GC_PANEL_GUARD(Snapshot());
    Snapshot s;
    if (!_role) return s;
    auto attr = [this](int id) { return _role->getRoleAttrValue(id); };
    s.exp = attr(P::POWER_exp);
    s.level = attr(P::POWER_level);
    s.vipLevel = attr(P::POWER_vipLevel);
    s.energy = attr(P::POWER_energy);
    s.highestCapacity = attr(P::POWER_highestCapacity);
    s.mr = attr(P::POWER_militaryRank);
    s.boom = attr(P::POWER_boom);
    s.boomUpLimit = attr(P::POWER_boomUpLimit);
    s.boomLevel = attr(P::POWER_boomLevel);
    s.commandLevel = attr(P::POWER_commandLevel);
    s.prestigeLevel = attr(P::POWER_prestigeLevel);
    s.prestige = attr(P::POWER_prestige);
    // The row shows the progress inside the current level, not the total.
    if (s.prestige != 0 && s.prestigeLevel != 0 && s.prestigeLevel <= GlobalConfig::prestigeMaxLv) {
        // The threshold is stored on the row of the following level, hence the + 1. With a total
        // of 1500 and a `needmin` of 1200 on that row, the snapshot carries 300. At prestige 0 or
        // prestige level 0 the total is left as it is.
        const ConfigRow row = getView().services()->configData().getConfigById(
            "PrestigeLvConfig", Value(s.prestigeLevel + 1));
        s.prestige -= row.getInt("needmin");
    }
    s.boombook = _role->getRolePowerValue(GamePowerConfig::Item, COMMAND_BOOK);
    s.prestageState = _role->getPrestigeState();
    std::tie(s.worldTileX, s.worldTileY) = _role->getWorldTilePos();
    s.name = _role->getRoleName();
    return s;
}

void PersonInfoDetailsPanel::onUpdateDetailsInfo() {
    GC_PANEL_GUARD();
    const Snapshot s = getSnapshot();
    // Kept apart from the snapshot because update() needs both on every tick to decide whether the
    // boom countdown shows.
    _boom = s.boom;
    _boomCap = s.boomUpLimit;
    renderHeader(s);
    for (int position = 0; position < ROWS; ++position) {
        if (engine::Widget* item = rowItem(position)) registerItemEvents(item, s, position);
    }
}

// Returns the list item at a position, appending clones of the saved first row until it exists.
// With one item laid out, asking for position 3 appends three. If the list was empty at
// initPanel() there is no model, so null comes back and the caller skips that row.
engine::Widget* PersonInfoDetailsPanel::rowItem(int position) {
    GC_PANEL_GUARD(nullptr);
    if (!_listView) return nullptr;
    if (engine::Widget* item = _listView->getItem(position)) return item;
    if (!_model) return nullptr;
    while (static_cast<int>(_listView->getItems().size()) <= position) {
        engine::RefPtr<engine::Widget> copy = _model->clone();
        _listView->pushBackCustomItem(copy);
    }
    return _listView->getItem(position);
}

void PersonInfoDetailsPanel::renderHeader(const Snapshot& s) {
    GC_PANEL_GUARD();
    setText("Panel_42/fightValue", framework::StringUtils::formatNumberByK3(Value(s.highestCapacity)));
    auto* name = child<engine::Text>("Panel_42/Label_name");
    auto* pos = child<engine::Text>("Panel_42/Label_pos");
    if (name) name->setString(s.name);
    if (pos) {
        pos->setString("(" + std::to_string(s.worldTileX) + "," + std::to_string(s.worldTileY) + ")");
        // Places the coordinates just after the name's right edge, whatever its anchor. A name at
        // x 100, 80 wide, with anchor 0.5 ends at 140, so the coordinates start at 142. The name's
        // text must be set first, since its measured width is used.
        if (name)
            pos->setPositionX(name->getPositionX() +
                              name->getMeasuredSize().width * (1 - name->getAnchorPoint().x) +
                              LABEL_GAP);
    }
    if (engine::Node* holder = getChildByName("Panel_42/Image_head")) {
        const Value head = Value::map({{"icon", _role ? _role->getHeadId() : 0},
                                       {"pendant", _role ? _role->getPendantId() : 0},
                                       {"preName1", "headIcon"},
                                       {"preName2", "headPendant"},
                                       {"isCreatPendant", true},
                                       {"isCreatButton", true}});
        // The head component is created once and fed new data afterwards, so repeated renders
        // don't stack heads in the holder.
        if (_head) {
            _head->updateData(head);
        } else if (Game* game = gameOf(getView().getState())) {
            _head = engine::make<component::UIHeadImg>(game->uiServices(), holder, head, this);
        }
    }
    auto* vip = child<engine::Widget>("Panel_42/Image_vip");
    auto* vipTxt = child<engine::Text>("Panel_42/vipTxt");
    if (vipTxt) {
        vipTxt->setString(std::to_string(s.vipLevel));
        // The image's content width is unscaled, so it is multiplied by the scale to find the
        // right edge as drawn.
        if (vip)
            vipTxt->setPositionX(vip->getPositionX() +
                                 vip->getContentSize().width * vip->getScaleX() * (1 - vip->getAnchorPoint().x));
    }
    setText("Panel_42/Label_lv",
            framework::formatPrintf(getTextWord(LEVEL_TEXT), {Value(s.level)}).value_or(""));
    ConfigDataManager& config = getView().services()->configData();
    // At the top level there is no next step to fill: the label shows the `exp` of the row one
    // level below, followed by "/0", over an empty bar. The role's own experience is not shown
    // here.
    if (s.level == GlobalConfig::playerMaxLv) {
        const ConfigRow last = config.getConfigById("CommanderConfig", Value(s.level - 1));
        setText("Panel_42/curExp", std::to_string(last.getInt("exp")));
        setText("Panel_42/maxExp", "/0");
        if (auto* bar = child<engine::LoadingBar>("Panel_42/expBarBg/expBar")) bar->setPercent(0);
    } else if (s.level >= 1 && s.level < GlobalConfig::playerMaxLv) {
        const int64_t need = config.getConfigById("CommanderConfig", Value(s.level)).getInt("exp");
        setText("Panel_42/curExp", std::to_string(s.exp));
        setText("Panel_42/maxExp", "/" + std::to_string(need));
        if (auto* bar = child<engine::LoadingBar>("Panel_42/expBarBg/expBar"))
            bar->setPercent(_zeroDivisors.divide(static_cast<double>(s.exp), static_cast<double>(need),
                                                 "CommanderConfig exp") * 100);
    } else {
        // Reached for a level below 1 or above the maximum, including the 0 of a snapshot taken
        // without a role. The experience labels and bar keep their previous content, and the rest
        // of the header is still drawn.
        framework::logger::error("---------玩家等级错误!!!等级不能是%d----------", s.level);
    }
    renderEnergy(s.energy);
    setText("Panel_42/Label_score_value",
            std::to_string(_role ? _role->getRoleAttrValue(P::POWER_honour) : 0));
    renderLegion();
    if (auto* buy = child<engine::Widget>("Panel_42/Button_110"))
        addTouchEventListener(buy, take<&PersonInfoDetailsPanel::onTouchEnergyBuy>());
}

// Also stores the energy, which update() uses to keep the countdown running until the next render.
void PersonInfoDetailsPanel::renderEnergy(int64_t energy) {
    GC_PANEL_GUARD();
    _energy = energy;
    // Energy may exceed the cap, so the bar is held at 100: 25 of 20 gives 100, 15 of 20 gives 75.
    // The cast to double matters, because integer division would turn 15 / 20 into 0.
    if (auto* bar = child<engine::LoadingBar>("Panel_42/energyBarBg/energyBar"))
        bar->setPercent(energy > _energyCap ? 100 : static_cast<double>(energy) / _energyCap * 100);
    setText("Panel_42/curEnergy", std::to_string(energy));
    auto* time = child<engine::Text>("Panel_42/energyTime");
    if (!time) return;
    time->setVisible(energy < _energyCap);
    if (energy < _energyCap && _role) {
        time->setString("(" +
                        framework::TimeUtils::getStandardFormatTimeString8(static_cast<double>(
                            _role->getRemainTimeByPower(P::POWER_energy))) +
                        ")");
    }
}

// A legion id of 0 or less means no legion. When there is an id but the legion's own record has no
// name yet, the label shows the "no legion" text for now and the record is requested.
void PersonInfoDetailsPanel::renderLegion() {
    GC_PANEL_GUARD();
    auto* legions = proxy<LegionProxy>();
    if (!_role || _role->getRoleAttrValue(P::POWER_LegionId) <= 0) {
        setText("Panel_42/Label_union_value", getTextWord(NO_LEGION_TEXT));
        return;
    }
    const Value mine = legions ? legions->getMineInfo() : Value();
    if (mine.isMap() && mine.has("name")) {
        setText("Panel_42/Label_union_value", mine["name"].asText());
        return;
    }
    setText("Panel_42/Label_union_value", getTextWord(NO_LEGION_TEXT));
    if (legions) legions->onTriggerNet220200Req();
}

// Fills the same label from the legion record but never sends a request, so calling it when data
// arrives cannot start another round of requests.
void PersonInfoDetailsPanel::onLegionInfoUpdate() {
    GC_PANEL_GUARD();
    auto* legions = proxy<LegionProxy>();
    const Value mine = legions ? legions->getMineInfo() : Value();
    setText("Panel_42/Label_union_value",
            mine.isMap() && mine.has("name") ? mine["name"].asText() : getTextWord(NO_LEGION_TEXT));
}

// Redraws just the part a changed power affects: boom redraws row 1, and energy redraws the whole
// header, including the legion label. Other powers are ignored here and show at the next full
// render.
void PersonInfoDetailsPanel::updateRolePowerHandler(const Value& record) {
    GC_PANEL_GUARD();
    const int64_t power = record["power"].asInt();
    if (power == P::POWER_boom) {
        const Snapshot s = getSnapshot();
        _boom = s.boom;
        _boomCap = s.boomUpLimit;
        if (engine::Widget* item = rowItem(1)) registerItemEvents(item, s, 1);
    } else if (power == P::POWER_energy) {
        renderHeader(getSnapshot());
    }
}

void PersonInfoDetailsPanel::onTouchEnergyBuy() {
    GC_PANEL_GUARD();
    if (_role) _role->getBuyEnergyBox(this);
}

// The remaining times are read live from the role, but whether they show depends on the energy and
// boom of the last render. A countdown therefore disappears once a render has stored a value at or
// above the cap.
void PersonInfoDetailsPanel::update(int /*ms*/) {
    auto* time = child<engine::Text>("Panel_42/energyTime");
    if (time) {
        time->setVisible(_energy < _energyCap);
        if (_energy < _energyCap && _role)
            time->setString("(" +
                            framework::TimeUtils::getStandardFormatTimeString8(static_cast<double>(
                                _role->getRemainTimeByPower(P::POWER_energy))) +
                            ")");
    }
    if (_role) renderBoomRemainTime(_role->getBoomRemainTime(), _boom < _boomCap);
}

void PersonInfoDetailsPanel::isShowRechargeUI(const Value& record) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, record);
}

// Null for a position outside 0 to 3, for a row that has not been rendered yet, and for one whose
// widget has since been destroyed.
engine::Widget* PersonInfoDetailsPanel::getItem(int position) {
    GC_PANEL_GUARD(nullptr);
    return position >= 0 && position < ROWS ? _items[position].get() : nullptr;
}

engine::Widget* PersonInfoDetailsPanel::getBtn3() {
    GC_PANEL_GUARD(nullptr);
    return _btn3.get();
}

component::UITip* PersonInfoDetailsPanel::getTip() {
    GC_PANEL_GUARD(nullptr);
    return _tip.get();
}

std::string PersonInfoDetailsPanel::word(int id) {
    GC_PANEL_GUARD("");
    return getTextWord(id);
}

std::string PersonInfoDetailsPanel::formatText(int id, int64_t number) {
    GC_PANEL_GUARD("");
    return framework::formatPrintf(getTextWord(id), {Value(number)}).value_or("");
}

void PersonInfoDetailsPanel::rowIcon(engine::Widget* item, int position, const Value& record) {
    GC_PANEL_GUARD();
    auto* holder = child<engine::Widget>(item, "itemBtn/iconImg");
    if (!holder) return;
    // Icons are kept by position, not by holder. After the first render only the record is passed
    // on, so the icon stays in the holder it was created in.
    if (auto it = _icons.find(position); it != _icons.end()) {
        it->second->updateData(record);
    } else if (Game* game = gameOf(getView().getState())) {
        component::UIIconOptions options;
        options.showCount = false;
        _icons[position] = engine::make<component::UIIcon>(game->uiServices(), holder, record, options);
    }
    // Applied after both branches, so an updated icon and a new one alike end up with touch
    // disabled.
    if (auto it = _icons.find(position); it != _icons.end()) it->second->setTouchEnabled(false);
}

// Prepares a row's shared frame, then hands it to the renderer of its kind. The position must be 0
// to 3, since `_items` and OWN are indexed without a check.
void PersonInfoDetailsPanel::registerItemEvents(engine::Widget* item, const Snapshot& s,
                                                int position) {
    GC_PANEL_GUARD();
    item->setProperty("position", Value(position));
    item->setVisible(true);
    item->setTouchEnabled(true);
    _items[position] = engine::WeakRef<engine::Widget>(item);
    // One layout serves the four rows: each shows only the labels of its own kind.
    static const std::vector<std::string> OWN[ROWS] = {
        {"Label_detail", "upGreyBtn"},
        {"Label_detail122", "Label_detail123", "Label_detail123R", "Label_detail124", "upGreyBtn"},
        {"Label_128", "Label_128R"},
        {"Label_max", "Image_97"}};
    // Hides labels belonging to other kinds and leaves the row's own untouched for its renderer.
    // Row 2 owns two of these ten names, so the other eight are hidden. A name absent from the
    // layout is skipped.
    for (const char* name : {"Label_detail", "Label_detail122", "Label_detail123", "Label_detail123R",
                             "Label_detail124", "Label_128", "Label_128R", "Label_max", "Image_97", "upGreyBtn"}) {
        const auto& own = OWN[position];
        if (std::find(own.begin(), own.end(), name) == own.end())
            if (auto* w = child<engine::Widget>(item, std::string("itemBtn/") + name)) w->setVisible(false);
    }
    switch (position) {
        case 0: renderRankRow(item, s); break;
        case 1: renderBoomRow(item, s); break;
        case 2: renderCommandRow(item, s); break;
        case 3: renderPrestigeRow(item, s); break;
        default: break;
    }
}

void PersonInfoDetailsPanel::onTouchTipBtnCallBack(const Value& touch) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!row) return;
    const Value kind = row->getProperty("selector");
    // The selector names a kind of tip, not a row position: 2 is the prestige tip and 3 the
    // command tip, while the rows hold them at 3 and 2. A node without a selector reads as -1 and
    // shows nothing.
    switch (kind.asInt(-1)) {
        case 0:
            showTip(onTipContentMR(row->getProperty("level").asInt(), row->getProperty("rank").asInt()));
            break;
        case 1: showTip(onTipContentBoom(row->getProperty("boomLevel").asInt())); break;
        case 2: showTip(onTipContentPRE()); break;
        case 3:
            showTip(onTipContentCMD(row->getProperty("level").asInt(),
                                    row->getProperty("commandLevel").asInt()));
            break;
        default: break;
    }
}

// One tip is reused for all rows, attached to the panel's parent. Because the panel holds it
// weakly, a tip destroyed elsewhere reads as null and a new one is made on the next touch.
void PersonInfoDetailsPanel::showTip(const Value& lines) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !getParent()) return;
    component::UITip* tip = _tip.get();
    if (!tip) {
        tip = component::UITip::create(game->uiServices(), getParent()).get();
        _tip = engine::WeakRef<component::UITip>(tip);
    }
    tip->setAllTipLine(lines);
}

void PersonInfoDetailsPanel::onTouchItemBtnCallBack(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!button) return;
    // The cast is unchecked, so this panel must be hosted by a PersonInfoView.
    auto& view = static_cast<PersonInfoView&>(getView());
    switch (button->getProperty("selector").asInt(-1)) {
        case 0: view.onSendItemBtn(Value::map({{"index", 0}})); break;
        case 2: view.onShowMRPanel(); break;
        default: break;
    }
}

// The message is taken from the button's `toast` property, so whoever wires the button decides the
// reason shown.
void PersonInfoDetailsPanel::onTouchBlackItemBtn(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (button) showSysMessage(button->getProperty("toast").asText());
}

// Creates the glow on the first call for a button and merely shows it again later. It is centred
// on the button: 100 by 40 puts it at (50, 20). Entries are keyed by the button's address and stay
// until finalize().
void PersonInfoDetailsPanel::addButtonAction(engine::Widget* button) {
    GC_PANEL_GUARD();
    if (!button) return;
    auto it = _glows.find(button);
    if (it == _glows.end()) {
        auto glow = component::UICCBLayer::create(getView().services()->files(), GLOW_EFFECT, button);
        glow->setScale(GLOW_SCALE);
        const engine::Size size = button->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        it = _glows.emplace(button, glow).first;
    }
    it->second->setVisible(true);
}

// Hides the glow without destroying it, so addButtonAction() can bring it back. A button that
// never glowed is ignored.
void PersonInfoDetailsPanel::stopButtonAction(engine::Widget* button) {
    GC_PANEL_GUARD();
    if (auto it = _glows.find(button); it != _glows.end()) it->second->setVisible(false);
}

void PersonInfoDetailsPanel::showUpActionByItemIndex(int position) {
    GC_PANEL_GUARD();
    engine::Widget* item = getItem(position);
    auto* icon = item ? child<engine::Widget>(item, "itemBtn/iconImg") : nullptr;
    if (!icon) return;
    // An earlier effect on the same row is finalized before its replacement is made, so repeated
    // upgrades leave one effect per icon.
    if (auto it = _successEffects.find(position); it != _successEffects.end()) {
        it->second->finalize();
        _successEffects.erase(it);
    }
    auto effect = component::UICCBLayer::create(getView().services()->files(), SUCCESS_EFFECT, icon);
    const engine::Size size = icon->getContentSize();
    effect->setPosition(size.width / 2, size.height / 2);
    _successEffects[position] = effect;
}

// Puts the tip 20 beyond the name's right edge. Text is measured as rendered, other widgets by
// their content size. A name at x 60, 100 wide, with anchor 0.5 puts the tip at 130.
void PersonInfoDetailsPanel::adaptiveTipBtnPosX(engine::Widget* name, engine::Widget* tip) {
    GC_PANEL_GUARD();
    if (!name || !tip) return;
    auto* label = dynamic_cast<engine::Text*>(name);
    const double width = label ? label->getMeasuredSize().width : name->getContentSize().width;
    tip->setPositionX(name->getPositionX() + width * (1 - name->getAnchorPoint().x) + 20);
    tip->setTouchEnabled(false);
}

// Reads the item count live, whereas a snapshot's `boombook` holds the same count as it was at
// render time.
int64_t PersonInfoDetailsPanel::bookCount() {
    GC_PANEL_GUARD(0);
    return _role ? _role->getRolePowerValue(GamePowerConfig::Item, COMMAND_BOOK) : 0;
}

}  // namespace game
