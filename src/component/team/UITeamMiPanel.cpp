/*
 * Builds the troop set-up panel over its host and ties the formation board it inherits to a bottom
 * bar and information lines chosen by mode. The constructor wires widgets and slots, then runs
 * onUpdateData, which later updates repeat: it stores data and mode first, since the steps after
 * it read both. Loading the formation also sets the dungeon type and event id that the target
 * line, the fight record and the sweep use. A main button takes the member list from the board,
 * checks what its mode requires, and passes the result to the host or to the sweep panel.
 * Read-only mode skips the bar, the listeners and the updates.
 */
#include "component/team/UITeamMiPanel.h"

#include "component/shop/GoldCheck.h"
#include "component/team/FightLoss.h"
#include "component/team/TeamSetUpHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "framework/module/GameStateInterface.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/DungeonAccess.h"
#include "game/manager/access/EquipAccess.h"
#include "game/manager/access/PartsAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
using engine::Widget;
using framework::setShown;

namespace {

constexpr const char* BUTTONS[] = {"SqureBtn",  "maxFightBtn", "protectBtn", "fightBtn",
                                   "maxWeightBtn", "sleepBtn", "signUpBtn"};
// The next three names find the troop screen's tabs and the defence tab for openDefenceTab; the
// last one is the host panel that onSleepBtn shows and casts to SweepStarter.
constexpr const char* TEAM_MODULE = "TeamModule";
constexpr const char* TEAM_TABS = "TeamPanel";
constexpr const char* DEFENCE_TAB = "TeamSquirePanel";
constexpr const char* SWEEP_PANEL = "TeamSleepPanel";
// The dungeon type whose sweep is paid for with energy. Other types above 0 are checked against
// the remaining challenge times instead.
constexpr int CAMPAIGN = 1;

// Which buttons a mode shows besides the best-fight button.
struct ModeButtons {
    // The order matters, because buttonsOf fills the struct by position: {true, false, false,
    // false, true, false} for a sweep shows the defence and sweep buttons. The alternating flag is
    // no button of its own; it says whether best-fight and best-load take turns.
    bool defence, alternating, save, fight, sweep, signUp;
};

// One table serves both showButtonsOfMode and alternatesBestButtons, so a new mode needs a row
// here or it falls to the default and shows none of these buttons. Read-only lands on the default
// as well.
ModeButtons buttonsOf(int mode) {
    switch (mode) {
        case UITeamMiPanel::WORLD_ATTACK:
        case UITeamMiPanel::EVENT_FIGHT: return {true, true, false, true, false, false};
        case UITeamMiPanel::DEFENCE_TEAM: return {false, true, true, false, false, false};
        case UITeamMiPanel::ATTACK_TEAM: return {true, true, true, false, false, false};
        case UITeamMiPanel::ARENA:
        case UITeamMiPanel::WORLD_BOSS: return {true, false, true, false, false, false};
        case UITeamMiPanel::SWEEP: return {true, false, false, false, true, false};
        case UITeamMiPanel::SIGN_UP: return {true, false, false, false, false, true};
        case UITeamMiPanel::GARRISON: return {true, true, true, false, false, false};
        default: return {false, false, false, false, false, false};
    }
}

// A widget that is missing or is no Button fails the cast and is left alone, so callers pass the
// result of a lookup without testing it.
void setCaption(Widget* widget, const std::string& text) {
    if (auto* button = dynamic_cast<engine::Button*>(widget)) button->setTitleText(text);
}

}  // namespace

UITeamMiPanel::UITeamMiPanel(component::UiServices& services, framework::BasicPanel& host,
                             const Value& data, int mode, engine::Callback callback,
                             engine::Node* topRef)
    : TeamSlotBoard("UITeamMiPanel", services, host),
      _type(mode),
      _data(data),
      _callBack(std::move(callback)) {
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    // Without a root the constructor stops before any button is wired, any slot is built or the
    // role listener is added.
    if (!_skin->getRootNode()) return;
    host.addChild(_skin->root);
    // Placing under a reference happens at once, while the fit under the design top waits for the
    // timer. The flag passed on is true just when no reference was given, so the deferred fit does
    // not move a panel that was placed here.
    if (topRef) placeTopUnder(topRef);
    fitBackgroundLater(topRef == nullptr);

    Widgets widgets;
    widgets.board = getChildByName("movePanel");
    widgets.seat = getChildByName("movePanel/consuImg");
    widgets.fightValue = getChildByName("Panel_36/TopPanel/fightWight");
    widgets.richInfo = getChildByName("Panel_36/TopPanel/richInfo");
    widgets.bestFightBtn = getChildByName("DownPanel/maxFightBtn");
    widgets.bestLoadBtn = getChildByName("DownPanel/maxWeightBtn");
    for (const char* old : {"targetCity", "Solidertime", "Solidercount", "weight", "Label_key1",
                            "Label_key2", "Label_key3", "Label_key4"})
        setShown(getChildByName(std::string("Panel_36/TopPanel/") + old), false);

    if (_type == READ_ONLY) {
        setShown(getChildByName("Panel_36/TopPanel"), false);
        if (Widget* bar = getChildByName("DownPanel")) bar->removeFromParent();
        // These pointers were looked up before the bar was removed and the top panel hidden.
        // Clearing them keeps the slot board from holding widgets that a read-only view has taken
        // away.
        widgets.fightValue = widgets.richInfo = nullptr;
        widgets.bestFightBtn = widgets.bestLoadBtn = nullptr;
    } else {
        setCaption(getChildByName("DownPanel/SqureBtn"), host.getTextWord(DEFENCE_BTN_TEXT));
        // The caption must be read before showButtonsOfMode overwrites it. It is the one
        // attack-team mode shows, and the text to return to after a mode that used another
        // caption.
        if (auto* save = dynamic_cast<engine::Button*>(getChildByName("DownPanel/protectBtn")))
            _layoutSaveCaption = save->getTitleText();
        setShown(getChildByName("DownPanel/winTxt"), false);
        setShown(getChildByName("DownPanel/countTxt"), false);
        setShown(getChildByName("Panel_36/TopPanel/worldNeedPanel"), false);
        wireButtons();
        showButtonsOfMode();
        // Registered outside read-only mode; the handler reopens formation positions by the role's
        // level.
        listenToRole(engine::Callback::bind(this, [this] { onRoleChange(); }, "team role"));
    }
    // Slots come first, because the totals and the formation loaded by onUpdateData are shown on
    // them. In read-only mode onUpdateData returns at once, so the board stays empty until the
    // host fills it.
    buildSlots(widgets, _type == READ_ONLY);
    refreshTotalsView();
    onUpdateData(data, mode);
}

UITeamMiPanel::~UITeamMiPanel() { finalize(); }

// The board is finalized before the skin, since its slots and labels are widgets of that skin.
// Once the skin is reset, getChildByName answers null, and code that runs later finds no widget to
// change.
void UITeamMiPanel::finalize() {
    TeamSlotBoard::finalize();
    if (_skin) _skin->finalize();
    _skin.reset();
}

Widget* UITeamMiPanel::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(path) : nullptr;
}

void UITeamMiPanel::setVisible(bool shown) {
    if (_skin) _skin->setVisible(shown);
}

bool UITeamMiPanel::isVisible() const { return _skin && _skin->isVisible(); }

// The reference's box origin is its lower left corner in its own parent's space. It goes through
// world space into the space of Panel_36's parent, and the panel's height is then taken off: an
// edge at 900 and a height of 200 give a y of 700. A null holder yields a null parent, so the one
// test below covers both.
void UITeamMiPanel::placeTopUnder(engine::Node* topRef) {
    Widget* holder = getChildByName("Panel_36");
    engine::Node* parent = holder ? holder->getParent() : nullptr;
    engine::Node* refParent = topRef->getParent();
    if (!parent || !refParent) return;
    const double bottom = parent->convertToNodeSpace(refParent->convertToWorldSpace(
                                                         topRef->getBoundingBox().origin))
                              .y;
    holder->setPositionY(bottom - holder->getContentSize().height);
}

// The layout's sizes are final only once it stands in the scene, so the fit
// and the screen-shape adjustment wait one millisecond, the fit first.
void UITeamMiPanel::fitBackgroundLater(bool underDesignTop) {
    _services.timers.addOnce(
        BACKGROUND_FIT_MS,
        engine::Callback::bind(
            this,
            [this, underDesignTop] {
                // The widgets are looked up when the timer fires, not when it is set, so a panel
                // whose skin is gone by then yields null and skips the fit.
                Widget* holder = getChildByName("Panel_36");
                if (underDesignTop && holder) {
                    framework::NodeUtils::delayAdaptiveTopPanelAndListView(
                        holder, getChildByName("Image_105"),
                        framework::NodeUtils::Anchor(GlobalConfig::downHeight),
                        framework::NodeUtils::Anchor(GlobalConfig::topHeight));
                }
                if (_type != READ_ONLY) adjustBackgroundToScreen();
            },
            "team set-up background"),
        this);
}

// A screen narrower than the design (window width over visible width above 1)
// shows more height: the background reaches further down.
void UITeamMiPanel::adjustBackgroundToScreen() {
    // The mode is the one current when the timer fires. World boss has its own background image; a
    // later change of mode does not repeat the adjustment for the other one.
    const bool boss = _type == WORLD_BOSS;
    Widget* background = getChildByName(boss ? "Image_105_0" : "Image_105");
    if (!background) return;
    const double ratio = framework::NodeUtils::getAdaptiveScale();
    if (ratio > 1) {
        const engine::Size size = background->getContentSize();
        // At a ratio of 1.2 the boss background grows by 10 * 1.2 + 20 = 32, while other modes
        // grow by a flat 10.
        const double grow = boss ? BOSS_BG_GROW_PER_RATIO * ratio + BOSS_BG_GROW : BG_GROW;
        // Size and position are changed relative to their present values, so running this twice
        // would add the growth and the drop twice.
        background->setContentSize({size.width, size.height + grow});
        background->setPositionY(background->getPositionY() - NARROW_BG_DROP);
    } else {
        background->setPositionY(background->getPositionY() - BG_DROP);
    }
}

// ---- buttons

void UITeamMiPanel::wireButtons() {
    // Handlers are wired once for all modes, including buttons the current mode hides. A change of
    // mode therefore needs showButtonsOfMode and no rewiring; handlers that differ by mode read
    // _type when tapped.
    wireTo<UITeamMiPanel, &UITeamMiPanel::onSqureBtn>(getChildByName("DownPanel/SqureBtn"));
    wireTo<UITeamMiPanel, &UITeamMiPanel::onMaxFightBtn>(getChildByName("DownPanel/maxFightBtn"));
    wireTo<UITeamMiPanel, &UITeamMiPanel::onProtectBtn>(getChildByName("DownPanel/protectBtn"));
    wireTo<UITeamMiPanel, &UITeamMiPanel::onFightBtn>(getChildByName("DownPanel/fightBtn"));
    wireTo<UITeamMiPanel, &UITeamMiPanel::onMaxWeightBtn>(
        getChildByName("DownPanel/maxWeightBtn"));
    wireTo<UITeamMiPanel, &UITeamMiPanel::onSleepBtn>(getChildByName("DownPanel/sleepBtn"));
    wireTo<UITeamMiPanel, &UITeamMiPanel::onSignUpBtn>(getChildByName("DownPanel/signUpBtn"));
    wireTo<UITeamMiPanel, &UITeamMiPanel::onEquipBtn>(getChildByName("DownPanel/EquipBtn"));
    wireTo<UITeamMiPanel, &UITeamMiPanel::onPeijianBtn>(getChildByName("DownPanel/PeijianBtn"));
}

bool UITeamMiPanel::alternatesBestButtons() const { return buttonsOf(_type).alternating; }

void UITeamMiPanel::showButtonsOfMode() {
    if (_type == READ_ONLY) return;
    const ModeButtons b = buttonsOf(_type);
    setShown(getChildByName("DownPanel/SqureBtn"), b.defence);
    // Set on each update because the host may pass a new mode: the arena uses this button for its
    // history, the others for the defence team.
    setCaption(getChildByName("DownPanel/SqureBtn"),
               _host.getTextWord(_type == ARENA ? HISTORY_BTN_TEXT : DEFENCE_BTN_TEXT));
    // Each update returns the pair to its first state, best-fight shown and best-load hidden,
    // whichever of the two the player tapped last.
    setShown(getChildByName("DownPanel/maxFightBtn"), true);
    setShown(getChildByName("DownPanel/maxWeightBtn"), false);
    setShown(getChildByName("DownPanel/protectBtn"), b.save);
    setShown(getChildByName("DownPanel/fightBtn"), b.fight);
    setShown(getChildByName("DownPanel/sleepBtn"), b.sweep);
    setShown(getChildByName("DownPanel/signUpBtn"), b.signUp);
    setShown(getChildByName("DownPanel/EquipBtn"), true);
    setShown(getChildByName("DownPanel/PeijianBtn"), true);
    // Starting from the layout's caption undoes an earlier mode's text. Going from garrison to
    // attack team, for example, matches neither branch and gets the layout's caption back.
    std::string saveCaption = _layoutSaveCaption;
    if (_type == DEFENCE_TEAM || _type == ARENA || _type == WORLD_BOSS) {
        saveCaption = _host.getTextWord(SAVE_BTN_TEXT);
    } else if (_type == GARRISON) {
        saveCaption = _host.getTextWord(GARRISON_BTN_TEXT);
    }
    setCaption(getChildByName("DownPanel/protectBtn"), saveCaption);
}

void UITeamMiPanel::onMaxFightBtn() { onBestBtn(1); }
void UITeamMiPanel::onMaxWeightBtn() { onBestBtn(2); }

// Kind 1 is best fight and kind 2 best load. In an alternating mode the tapped button gives way to
// the other, so after kind 1 the next tap fills by load. In other modes the best-fight button
// stays in place.
void UITeamMiPanel::onBestBtn(int kind) {
    fillBestLineUp(kind);
    if (!alternatesBestButtons()) return;
    setShown(getChildByName("DownPanel/maxFightBtn"), kind != 1);
    setShown(getChildByName("DownPanel/maxWeightBtn"), kind == 1);
}

// The arena asks the host to open its mail module; any other mode that shows this button hands
// over to the board's defence team filling.
void UITeamMiPanel::onSqureBtn() {
    if (_type == ARENA) {
        _host.dispatchEvent("show_other_event", Value("ArenaMailModule"));
        return;
    }
    fillDefenceTeam();
}

// If the troop screen is already open its tab is switched in place. If it is closed, or open
// without the tab panel being found, the jump manager is asked to go to that tab.
void UITeamMiPanel::openDefenceTab() {
    framework::GameStateInterface* state = _host.getView().getState();
    if (state && state->isModuleShow(TEAM_MODULE)) {
        if (framework::BasicPanel* tabs = _host.getModulePanel(TEAM_MODULE, TEAM_TABS)) {
            tabs->changeTabSelectByName(DEFENCE_TAB);
            return;
        }
    }
    if (Game* g = game()) g->moduleJumpManager().jump(TEAM_MODULE, std::string(DEFENCE_TAB));
}

void UITeamMiPanel::onEquipBtn() { _host.dispatchEvent("show_other_event", Value("HeroModule")); }

void UITeamMiPanel::onPeijianBtn() {
    _host.dispatchEvent("show_other_event", Value("PartsModule"));
}

// The sound plays before any check, so a refused tap is heard too. A null member list ends the
// tap. Then a world attack with no crusade energy left, 0 or less, opens the purchase box and
// sends nothing.
void UITeamMiPanel::onFightBtn() {
    _services.audio.playEffect(FIGHT_SOUND);
    const Value members = takeMemberList();
    if (members.isNull()) return;
    auto* role = _host.proxy<RoleProxy>();
    if (_type == WORLD_ATTACK && role &&
        role->getRoleAttrValue(PlayerPowerDefine::POWER_crusadeEnergy) <= 0) {
        role->getBuyCrusadeEnergyBox(this);
        return;
    }
    Value record = Value::map({{"infos", members}});
    // The type and id were read from the current dungeon by loadFormation, so the record names the
    // event that was current at the last update.
    if (_type == EVENT_FIGHT) {
        record.set("type", _sendType);
        record.set("id", _cityId);
    }
    // A host that does not implement TeamSetUpHost fails the cast and the tap has no further
    // effect. The save and sign-up buttons pass their results the same way.
    if (auto* host = dynamic_cast<TeamSetUpHost*>(&_host)) host->onTouchFightBtnHandle(record);
}

void UITeamMiPanel::onProtectBtn() {
    const Value members = takeMemberList();
    if (members.isNull()) return;
    Value info = Value::map({{"members", members}});
    // Modes 1 to 4 are the saved teams, and the mode number itself is their key: loadFormation
    // looks the team up under the same number. A garrison, mode 9, is sent without a type.
    if (_type >= DEFENCE_TEAM && _type <= WORLD_BOSS) info.set("type", _type);
    if (auto* host = dynamic_cast<TeamSetUpHost*>(&_host))
        host->onTouchProtectBtnHandle(Value::map({{"info", info}}));
}

// The cool-down test comes before the formation check, so a player who must wait is told that
// first. It receives the host as its argument, and a true answer means still cooling down. Without
// a callback the test is skipped.
void UITeamMiPanel::onSignUpBtn() {
    if (_callBack && _callBack(Value(static_cast<const Ref*>(&_host))).asBool()) {
        _host.showSysMessage(COOLING_TEXT);
        return;
    }
    const Value members = takeMemberList();
    if (members.isNull()) return;
    const Value summary = Value::map({{"count", getTotalSoldiers()},
                                      {"total", getSoldierLimit(false)},
                                      {"fight", getCurrFight()}});
    if (auto* host = dynamic_cast<TeamSetUpHost*>(&_host)) host->onSignHandle(members, summary);
}

// The checks run in order: formation, then energy or challenge times, then wounded soldiers. Each
// one that fails ends the tap, so the sweep panel opens after all have passed. With type 0, no
// current dungeon, the energy and times check is left out.
void UITeamMiPanel::onSleepBtn() {
    const Value members = takeMemberList();
    if (members.isNull()) return;
    if (_sendType > 0) {
        auto* role = _host.proxy<RoleProxy>();
        auto* dungeons = _host.proxy<DungeonAccess>();
        if (_sendType == CAMPAIGN) {
            if (role && role->getRoleAttrValue(PlayerPowerDefine::POWER_energy) <= 0) {
                role->getBuyEnergyBox(this);
                return;
            }
        } else if (dungeons && dungeons->getCurrentTimes() <= 0) {
            // Asks the host to buy one more challenge and stops; the player has to tap the sweep
            // button again afterwards.
            _host.dispatchEvent("buy_times_req", Value(1));
            return;
        }
    }
    SoldierAccess* store = soldiers();
    // A single entry in the wounded list is enough to refuse the sweep, whatever soldiers the
    // chosen team contains.
    if (store && store->getBadSoldiersList().size() > 0) {
        _host.showSysMessage(_host.getTextWord(WOUNDED_TEXT));
        return;
    }
    framework::BasicPanel* sweep = _host.getPanel(SWEEP_PANEL);
    // Casting a null panel gives null as well, so this one test covers a host without the panel
    // and a panel that cannot run sweeps.
    auto* starter = dynamic_cast<SweepStarter*>(sweep);
    if (!starter) {
        framework::logger::info("UITeamMiPanel: no sweep panel to run the sweep");
        return;
    }
    sweep->show();
    starter->startSend(_sendType, _cityId, members);
}

// This panel passes itself to the role proxy's energy purchase boxes as the RechargeAsker, and
// this is its part of that interface. The check is made against the host and its parent node.
void UITeamMiPanel::isShowRechargeUI(const Value& record) {
    GoldCheck::isShowRechargeUI(_host, record, _host.getParent());
}

// ---- updates

void UITeamMiPanel::onRoleChange() {
    if (_type == READ_ONLY) return;
    setOpenPosBylevel();
}

// Without a mode the current one is kept. The formation is loaded after the open positions are
// set, and the food is worked out after the formation, because it is summed from the members.
void UITeamMiPanel::onUpdateData(const Value& data, std::optional<int> mode) {
    if (_type == READ_ONLY) return;
    _data = data;
    if (mode && *mode != _type) _type = *mode;
    showButtonsOfMode();
    setOpenPosBylevel();
    refreshBadges();
    loadFormation();
    // The march time belongs to the previous target, so it is removed here. A host that wants it
    // shown has to call setSolidertime after the update, not before.
    setLine(2, std::nullopt);
    refreshFood();
    setShown(getChildByName("Panel_36/TopPanel/looseBgImg"), _type == WORLD_ATTACK);
    if (auto* loss = dynamic_cast<engine::Text*>(getChildByName("Panel_36/TopPanel/looseBgImg/looseTxt")))
        loss->setString(shownLoss(_services.configData, WORLD_LOSS_FIGHT_TYPE));
}

// Each badge counts the items returned by its proxy: equipment for one button, unequipped parts
// for the other. The mark is hidden at a count of 0, though the number is still written into it.
void UITeamMiPanel::refreshBadges() {
    auto badge = [this](const char* button, const Value& list) {
        Widget* mark = getChildByName(std::string("DownPanel/") + button + "/img");
        const std::size_t count = list.size();
        setShown(mark, count > 0);
        if (auto* text = dynamic_cast<engine::Text*>(
                getChildByName(std::string("DownPanel/") + button + "/img/count")))
            text->setString(std::to_string(count));
    };
    auto* equip = _host.proxy<EquipAccess>();
    auto* parts = _host.proxy<PartsAccess>();
    badge("EquipBtn", equip ? equip->getEquipAllHome() : Value());
    badge("PeijianBtn", parts ? parts->getOrdnanceUnEquipInfos() : Value());
}

void UITeamMiPanel::loadFormation() {
    SoldierAccess* store = soldiers();
    if (_type >= DEFENCE_TEAM && _type <= WORLD_BOSS) {
        // The saved team comes back without its counsellor: the seat is
        // cleared on every load, so saving the team again sends no post 9.
        // That is how the set-up has always treated a saved counsellor, and
        // the counsellor stays the player's; only a list that names one
        // (a read-only view) seats it.
        setSoliderList(Value());
        clearConsu();
        if (store) {
            auto team = store->onGetTeamInfo().find(_type);
            if (team != store->onGetTeamInfo().end()) setSoliderList(team->second["members"]);
        }
    }
    // Both values are set to 0 before the lookup, so nothing from an earlier dungeon remains if
    // the proxy is missing. In all other modes they stay 0, which makes eventTitle return nothing.
    if (_type == SWEEP || _type == EVENT_FIGHT) {
        _sendType = 0;
        _cityId = 0;
        if (auto* dungeons = _host.proxy<DungeonAccess>()) {
            _sendType = dungeons->getCurrType().type;
            _cityId = dungeons->getCurrCityType();
        }
    } else {
        _sendType = 0;
        _cityId = 0;
    }
    // Sign-up data is the member list itself; null is turned into an empty list before it reaches
    // the board.
    if (_type == SIGN_UP) setSoliderList(_data.isNull() ? Value::list() : _data);
    // These modes have no saved team to restore, so each update empties the board, counsellor
    // included, and drops what the player had placed.
    if (_type == WORLD_ATTACK || _type == SWEEP || _type == EVENT_FIGHT || _type == GARRISON) {
        setSoliderList(Value());
        clearConsu();
    }
    // Must follow the dungeon lookup above, because the title of a sweep or event fight is built
    // from the type and id set there.
    setTargetText();
}

void UITeamMiPanel::setTargetText() {
    std::optional<std::string> target;
    switch (_type) {
        case DEFENCE_TEAM:
        case ATTACK_TEAM:
            if (auto* role = _host.proxy<RoleAccess>()) {
                const auto [x, y] = role->getWorldTilePos();
                target = _host.getTextWord(OWN_CITY_TEXT) + "/" + std::to_string(x) + "," +
                         std::to_string(y);
            }
            break;
        case ARENA: target = _host.getTextWord(ARENA_TARGET_TEXT); break;
        // The shape of the data depends on the mode: a world boss passes the target as plain text,
        // a world attack passes a map with the name under "city".
        case WORLD_BOSS: target = _data.asText(); break;
        case WORLD_ATTACK: target = _data["city"].asText(); break;
        case SWEEP:
        case EVENT_FIGHT: target = eventTitle(); break;
        default: break;
    }
    setLine(1, target);
}

// Joins chapter name and event name with a slash. The type picks the pair of tables: 1 and 2 have
// their own, any other positive type uses the legion ones. Chapters are looked up by dungeon id,
// events by _cityId.
std::optional<std::string> UITeamMiPanel::eventTitle() const {
    auto* dungeons = _host.proxy<DungeonAccess>();
    if (!dungeons || _sendType <= 0) return std::nullopt;
    const char* chapterTable = _sendType == 1   ? "ChapterConfig"
                               : _sendType == 2 ? "AdventureConfig"
                                                : "LegionCapterConfig";
    const char* eventTable = _sendType == 1   ? "EventConfig"
                             : _sendType == 2 ? "AdventureEventConfig"
                                              : "LegionEventConfig";
    // The campaign's tables ship with the campaign.
    for (const char* table : {chapterTable, eventTable})
        if (!_services.files.exists(std::string("excelConfig/") + table + ".json"))
            return std::nullopt;
    const int64_t dungeonId = dungeons->getCurrType().dungeonId;
    return _services.configData.getConfigById(chapterTable, Value(dungeonId)).getText("name") +
           "/" + _services.configData.getConfigById(eventTable, Value(_cityId)).getText("name");
}

void UITeamMiPanel::setSolidertime(const Value& seconds) {
    if (_type == SIGN_UP || !seconds.isNumber()) {
        setLine(2, std::nullopt);
        return;
    }
    // Fractions of a second are cut off, not rounded: 90.7 is shown as 90 seconds.
    setLine(2, framework::TimeUtils::getStandardFormatTimeString8(
                   static_cast<double>(static_cast<int64_t>(seconds.asReal()))));
}

// Overrides the board's question whether to show the load line: arena and sign-up leave it out.
bool UITeamMiPanel::showsLoadLine() const { return _type != ARENA && _type != SIGN_UP; }

// Overrides the board's refresh so that the food is recounted together with the other totals.
void UITeamMiPanel::refreshTotalsView() {
    TeamSlotBoard::refreshTotalsView();
    refreshFood();
}

// Sums each member's soldiers times the "worldneed" of their kind: 200 soldiers at 3 and 50 at 2
// need 700. The counsellor's post is skipped because it holds no soldiers of an arm kind. Outside
// a world attack the panel is hidden and nothing is counted.
void UITeamMiPanel::refreshFood() {
    Widget* panel = getChildByName("Panel_36/TopPanel/worldNeedPanel");
    setShown(panel, _type == WORLD_ATTACK);
    if (_type != WORLD_ATTACK) return;
    double food = 0;
    for (const Value& member : getMemberList().items()) {
        if (member["post"].asInt() == COUNSELLOR_POST) continue;
        food += static_cast<double>(
            _services.configData.getConfigById("ArmKindsConfig", member["typeid"]).getInt("worldneed") *
            member["num"].asInt());
    }
    if (auto* need = dynamic_cast<engine::Text*>(getChildByName("Panel_36/TopPanel/worldNeedPanel/needTxt")))
        need->setString(framework::StringUtils::formatNumberByK(Value(food)));
}

void UITeamMiPanel::showResourceAtlas(const Value& list) {
    // List entry 0 belongs to slot 1. The loop ends at the shorter of list and board, so a short
    // list leaves the remaining slots as they were.
    for (std::size_t i = 0; i < list.size() && i < SLOT_COUNT; ++i) {
        Widget* widget = getSlotWidget(static_cast<int>(i) + 1);
        if (Widget* number = widget ? engine::findWidgetByPath(widget, "AtlasLabel") : nullptr)
            number->setVisible(list.at(i)["num"].asInt() == 0);
    }
}

void UITeamMiPanel::onSetArenaUi() {
    setCaption(getChildByName("DownPanel/SqureBtn"), _host.getTextWord(HISTORY_BTN_TEXT));
    setLine(1, _host.getTextWord(ARENA_TARGET_TEXT));
}

// The hint and the win count take each other's place. The constructor hides the count, so it
// appears first when a host calls this with shown set.
void UITeamMiPanel::onUpdateWinCount(int64_t count, bool shown) {
    setShown(getChildByName("DownPanel/tipTxt"), !shown);
    setShown(getChildByName("DownPanel/winTxt"), shown);
    setShown(getChildByName("DownPanel/countTxt"), shown);
    if (auto* text = dynamic_cast<engine::Text*>(getChildByName("DownPanel/countTxt")))
        text->setString(std::to_string(count));
}

}  // namespace game
