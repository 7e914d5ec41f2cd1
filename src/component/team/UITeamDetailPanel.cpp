/*
 * Builds the set-up screen for one fight in its constructor, then refills it on each onUpdateData,
 * which the constructor itself calls last. An update first stores the data and the current
 * dungeon's type and city, because the target line, the loss text and both later requests read
 * them. The player's line-up belongs to the base class; the enemy's slots, stars and rewards are
 * drawn here and remembered by group and stars. The fight and sweep buttons share one path: member
 * list, then the check of the player's means, then the request or popup. A purchase of challenge
 * times runs over two server replies, both of which arrive in onBuyTimes.
 */
#include "component/team/UITeamDetailPanel.h"

#include "component/ComponentUtils.h"
#include "component/TipLineLabel.h"
#include "component/UISoldilerMainPos.h"
#include "component/shop/GoldCheck.h"
#include "component/team/FightLoss.h"
#include "component/team/UITeamSleepPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetPath.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GameConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/DungeonAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/manager/access/TeamDetailAccess.h"
#include "game/proxy/BattleProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
using engine::Widget;
using framework::setShown;

namespace {

constexpr const char* TEAM_MODULE = "TeamModule";
constexpr const char* DEFENCE_TAB = "TeamSquirePanel";
constexpr const char* REPAIR_TAB = "TeamReparePanel";
constexpr const char* PLACEHOLDER = "imgPos1";
constexpr int CAMPAIGN = 1;
constexpr int ADVENTURE = 2;
// These two numbers go out in buyChallengeTimes, and the reply's type is compared with the first:
// 1 asks for the price, 2 buys.
constexpr int PRICE_ASKED = 1;
constexpr int TIMES_BOUGHT = 2;
// The switches are kept in local data as these texts. Only a stored "yes" reads as on; a key with
// no stored value or with other text reads as off.
constexpr const char* YES = "yes";
constexpr const char* NO = "no";

// Does nothing when the widget is null or is not a Text, so the result of a path lookup can be
// passed in unchecked.
void setText(Widget* widget, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(widget)) label->setString(text);
}

// The design table that holds an event's name, by dungeon type. A type without one, such as 0 when
// no dungeon is current, gives null, which the caller must test.
const char* eventTable(int64_t dungeonType) {
    switch (dungeonType) {
        case CAMPAIGN: return "EventConfig";
        case ADVENTURE: return "AdventureEventConfig";
        case BattleType::legion: return "LegionEventConfig";
        default: return nullptr;
    }
}

// Adventure dungeons whose times are bought with gold after a confirm box.
bool confirmsPurchase(int64_t dungeonId) { return dungeonId == 1 || dungeonId == 2; }

}  // namespace

UITeamDetailPanel::UITeamDetailPanel(component::UiServices& services, framework::BasicPanel& host,
                                     const Value& data, int type, engine::Callback callback)
    : TeamSlotBoard("UITeamDetailPanel", services, host),
      _type(type),
      _data(data),
      _extra(data["extra"]),
      _callBack(std::move(callback)) {
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    // Without a layout the constructor ends here, before any slot is built or any listener is
    // registered.
    if (!_skin->getRootNode()) return;
    host.addChild(_skin->root);
    // The skin stays hidden for SHOW_DELAY_MS while the rest of the constructor goes on filling
    // it.
    _skin->setVisible(false);
    services.timers.addOnce(SHOW_DELAY_MS,
                            engine::Callback::bind(this, [this] {
                                // finalize may have dropped the skin before the delay ran out,
                                // hence the test.
                                if (_skin) _skin->setVisible(true);
                            }, "team detail shown"),
                            this);
    fitPanels();
    stretchBackground();

    // These labels of the layout stay hidden; the player's information is written as lines into
    // richInfo instead.
    for (const char* old : {"targetCity", "Solidertime", "Solidercount", "weight", "Label_key1",
                            "Label_key2", "Label_key3", "Label_key4"})
        setShown(getChildByName(std::string("topPanel/PanelL/") + old), false);
    setShown(getChildByName("consuR"), false);
    for (const char* seat : {"consuL", "consuR"})
        if (Widget* place = getChildByName(seat)) place->setScale(GlobalConfig::UITeamDetailScale);
    if (auto* defence = dynamic_cast<engine::Button*>(getChildByName("DownPanel/SqureBtn")))
        defence->setTitleText(host.getTextWord(DEFENCE_BTN_TEXT));
    if (auto* bestLoad = dynamic_cast<engine::Button*>(getChildByName("DownPanel/maxWeightBtn")))
        bestLoad->setTitleText(host.getTextWord(BEST_LOAD_TEXT));
    // The tap area flips the box; the box itself takes no touch.
    if (Widget* box = getChildByName("DownPanel/battleState")) box->setTouchEnabled(false);

    wireTo<UITeamDetailPanel, &UITeamDetailPanel::onSqureBtn>(getChildByName("DownPanel/SqureBtn"));
    wireTo<UITeamDetailPanel, &UITeamDetailPanel::onMaxFightBtn>(
        getChildByName("DownPanel/maxFightBtn"));
    wireTo<UITeamDetailPanel, &UITeamDetailPanel::onMaxWeightBtn>(
        getChildByName("DownPanel/maxWeightBtn"));
    wireTo<UITeamDetailPanel, &UITeamDetailPanel::onFightBtn>(getChildByName("DownPanel/fightBtn"));
    wireTo<UITeamDetailPanel, &UITeamDetailPanel::onSleepBtn>(getChildByName("DownPanel/sleepBtn"));
    wireTo<UITeamDetailPanel, &UITeamDetailPanel::onTouchAuto>(
        getChildByName("DownPanel/touchPanel"));

    listenToRole(
        engine::Callback::bind(this, [this] { setOpenPosBylevel(); }, "team detail role"));
    // The callback is kept in a member because finalize has to hand the same one to
    // removeEventListener.
    if (auto* dungeons = host.getProxy(std::string(GameProxys::Dungeon))) {
        _timesListener = engine::Callback::bind(
            this, [this](const Value& reply) { onBuyTimes(reply); }, "team detail times");
        dungeons->addEventListener(AppEvent::PROXY_DUNGEON_BUY_TIMES, _timesListener);
    }

    Widget* board = getChildByName("movePanelL");
    // The board is adapted before buildSlots copies the slots onto its placeholders, so that the
    // slots take the adapted places.
    framework::NodeUtils::adaptive(board);
    Widgets widgets;
    widgets.board = board;
    widgets.seat = getChildByName("consuL");
    widgets.fightValue = getChildByName("topPanel/PanelL/fightWight");
    widgets.richInfo = getChildByName("topPanel/PanelL/richInfo");
    widgets.bestFightBtn = getChildByName("DownPanel/maxFightBtn");
    widgets.bestLoadBtn = getChildByName("DownPanel/maxWeightBtn");
    buildSlots(widgets, false, GlobalConfig::UITeamDetailScale,
               GlobalConfig::UITeamDetailSoldierScale);
    refreshTotalsView();
    // The first fill takes the same path as later updates, so it needs the slots and the widgets
    // set up above.
    onUpdateData(data, type);
}

// The host calls finalize too, so it can run a second time from here. The call resolves to this
// class's version, as a virtual call in a destructor does.
UITeamDetailPanel::~UITeamDetailPanel() { finalize(); }

void UITeamDetailPanel::finalize() {
    // An empty callback means that nothing was registered or that it was already removed. Clearing
    // it afterwards keeps a second call from removing it again.
    if (_timesListener) {
        if (auto* dungeons = _host.getProxy(std::string(GameProxys::Dungeon)))
            dungeons->removeEventListener(AppEvent::PROXY_DUNGEON_BUY_TIMES, _timesListener);
        _timesListener = engine::Callback();
    }
    _groupDrawn.reset();
    _starDrawn.reset();
    for (auto& slot : _enemySlots) slot = nullptr;
    _rewardLabel = nullptr;
    if (_sleepPanel) _sleepPanel->finalize();
    _sleepPanel = nullptr;
    // The base goes before the skin: its Widgets are plain pointers to nodes of this skin and
    // would dangle if the skin went first.
    TeamSlotBoard::finalize();
    if (_skin) _skin->finalize();
    _skin.reset();
}

// Gives null once finalize has dropped the skin, so callers test the result or pass it to helpers
// that accept null.
Widget* UITeamDetailPanel::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(path) : nullptr;
}

bool UITeamDetailPanel::isVisible() const { return _skin && _skin->isVisible(); }

Widget* UITeamDetailPanel::getFightBtn() const { return getChildByName("DownPanel/fightBtn"); }

Widget* UITeamDetailPanel::getMaxFightBtn() const {
    return getChildByName("DownPanel/maxFightBtn");
}

// Slots count from 1 and the array from 0: slot 1 is entry 0 and slot 6 is entry 5. Numbers
// outside 1 to 6 give null, as does a slot that has not been built.
Widget* UITeamDetailPanel::getEnemySlot(int slot) const {
    if (slot < 1 || slot > SLOT_COUNT) return nullptr;
    return _enemySlots[static_cast<std::size_t>(slot - 1)].get();
}

// A switch the host left out counts as on; only one given as false hides its part. With an extra
// that lacks isShowLost, the loss rate is shown.
bool UITeamDetailPanel::extraFlag(const char* name) const {
    const Value flag = _extra[name];
    return flag.isNull() || flag.asBool();
}

void UITeamDetailPanel::fitPanels() {
    engine::Node* bar = _host.topAdaptivePanel();
    Widget* top = getChildByName("topPanel");
    if (!bar || !top) return;
    framework::NodeUtils::adaptiveTopPanelAndListView(
        _services.timers, top, getChildByName("DownPanel"),
        framework::NodeUtils::Anchor(GlobalConfig::downHeight), bar);
}

// Only screens with a ratio above 1 are stretched. At ratio 1.25, a background of scale 1 at y 400
// gets scale 1.25 and y 400 x 1.25 - 24 = 476. It multiplies the present values, so it must run
// once per skin; the constructor is its one caller.
void UITeamDetailPanel::stretchBackground() {
    const double ratio = framework::NodeUtils::getAdaptiveScale();
    Widget* background = getChildByName("topPanel/bgImg");
    if (ratio <= 1 || !background) return;
    background->setScaleY(background->getScaleY() * ratio);
    background->setPositionY(background->getPositionY() * ratio - 24);
}

// ---- updates

void UITeamDetailPanel::onUpdateData(const Value& data, std::optional<int> /*type*/) {
    // Each update brings the pair of buttons back to its starting state, with best fight on offer.
    setShown(getChildByName("DownPanel/maxFightBtn"), true);
    setShown(getChildByName("DownPanel/maxWeightBtn"), false);
    if (SoldierAccess* store = soldiers()) store->setMaxFighAndWeight();
    _data = data;
    setOpenPosBylevel();
    // Zeroed first, so that without a DungeonAccess the type and city of an earlier fight do not
    // linger.
    _sendType = 0;
    _cityId = 0;
    if (auto* dungeons = _host.proxy<DungeonAccess>()) {
        _sendType = dungeons->getCurrType().type;
        _cityId = dungeons->getCurrCityType();
    }
    // Needs _data and _sendType from above: the first may name the target, the second picks the
    // table to look it up in.
    setTargetText();
    clearConsu();
    // A null list empties all six slots, so each update starts from an empty formation.
    setSoliderList(Value());
    setLine(2, std::nullopt);
    drawFightSide();
}

void UITeamDetailPanel::setTargetText() {
    // The display switches stay those of the construction, but the target is
    // the latest update's: a host that shows one fight after another on one
    // set-up (the bandit camps) would otherwise go on naming the first.
    const Value named = _data["extra"]["targetName"].isText() ? _data["extra"]["targetName"] : _extra["targetName"];
    std::string target;
    if (named.isText()) {
        target = named.asText();
    } else if (const char* table = eventTable(_sendType);
               table && _services.files.exists(std::string("excelConfig/") + table + ".json")) {
        target = _services.configData.getConfigById(table, _data["_info"]["ID"]).getText("name");
    }
    setLine(1, target);
}

void UITeamDetailPanel::readAutoBattle() {
    const Value info = _data["_info"];
    std::string key;
    const GameConfig* config = nullptr;
    if (Game* g = game()) config = &g->services().gameConfig();
    // Chapters above 100 count as campaign levels: chapter 101 reads the campaign's key, chapter
    // 100 goes to the branch below. There a bandit camp reads its own key, "isAutoBytype9", and a
    // city the adventure's.
    if (info["chapter"].asInt() > CAMPAIGN_CHAPTER) {
        _battletype = BattleType::level;
        key = config ? config->isAutoBattle : "isAutoBattle";
    } else {
        _battletype = BattleType::explore;
        if (_type == BANDIT || _type == LEGION) {
            key = AUTO_BY_TYPE + std::to_string(_type);
        } else {
            key = config ? config->isAutoExperience : "isAutoExperience";
        }
    }
    if (auto* box = dynamic_cast<engine::CheckBox*>(getChildByName("DownPanel/battleState")))
        box->setSelected(_host.getLocalData(key) == std::optional<std::string>(YES));
}

void UITeamDetailPanel::drawFightSide() {
    // Comes before the early return below, because the stored switch may have changed while the
    // group and the stars did not.
    readAutoBattle();
    const Value info = _data["_info"];
    const Value star = _data["star"];
    const ConfigRow group =
        _services.configData.getConfigById("MonsterGroupConfig", info["monstergroup"]);
    const int64_t groupId = info["monstergroup"].asInt();
    // _starDrawn is an optional around a value that may itself be null: an empty optional means
    // nothing has been drawn yet, a null value inside it means drawn without stars. Both the group
    // and the stars must match for the drawing to be skipped.
    if (_groupDrawn == groupId && _starDrawn && *_starDrawn == star) return;
    _groupDrawn = groupId;
    _starDrawn = star;

    // Kept for onSleepBtn, which decides by it whether a sweep is allowed.
    _sweepStar = star;
    // Null stars become -1, which hides the star panel; 0 shows the panel with no star lit.
    drawStars(star.isNull() ? -1 : star.asInt());
    const bool showsLoss = extraFlag("isShowLost");
    setShown(getChildByName("middlePanel/looseBgImg"), showsLoss);
    // The loss rate goes by the current dungeon's type; when none is current, the type given at
    // construction stands in.
    setText(getChildByName("middlePanel/looseBgImg/looseTxt"),
            shownLoss(_services.configData, _sendType > 0 ? _sendType : _type));
    setShown(getChildByName("DownPanel/sleepBtn"), extraFlag("isShowSleep"));
    drawEnemySlots(group);
    setText(getChildByName("topPanel/PanelR/fightWight"),
            framework::StringUtils::formatNumberByK(group ? group.get("force") : Value(0)));
    drawRewards();
}

void UITeamDetailPanel::drawStars(int64_t star) {
    const bool shown = extraFlag("isShowStar") && star >= 0;
    setShown(getChildByName("middlePanel/starPanel"), shown);
    if (!shown) return;
    // With 2 stars, starImg is shown in starBg1 and starBg2 and hidden in starBg3.
    for (int i = 1; i <= SWEEP_STARS; ++i)
        setShown(getChildByName("middlePanel/starPanel/starBg" + std::to_string(i) + "/starImg"),
             i <= star);
}

void UITeamDetailPanel::drawEnemySlots(const ConfigRow& group) {
    Widget* board = getChildByName("movePanelRR");
    if (!board) return;
    // The slots are cloned on the first draw and kept; later draws only fill them again. The first
    // entry tells whether that has been done.
    if (!_enemySlots[0]) {
        framework::NodeUtils::adaptive(board);
        component::UISoldilerMainPos holder(_services.layouts);
        Widget* model = holder.getChildByName(component::UISoldilerMainPos::SLOT);
        for (int i = 1; i <= SLOT_COUNT; ++i) {
            Widget* place = engine::findWidgetByPath(board, PLACEHOLDER + std::to_string(i));
            // A missing placeholder leaves its entry null, and the fill loop below passes over it.
            if (!model || !place) continue;
            engine::RefPtr<Widget> slot = model->clone();
            slot->setName("enemyPos" + std::to_string(i));
            slot->setPosition(place->getPosition());
            slot->setScale(GlobalConfig::UITeamDetailScale);
            slot->setTouchEnabled(false);
            if (Widget* figure = child(slot.get(), "dot"))
                figure->setPositionY(figure->getPositionY() - FIGURE_DROP);
            board->addChild(slot);
            _enemySlots[static_cast<std::size_t>(i - 1)] = slot;
        }
        // The holder only lends the model, so it is released once all clones have been made.
        holder.finalize();
    }
    for (int i = 1; i <= SLOT_COUNT; ++i) {
        Widget* slot = getEnemySlot(i);
        if (!slot) continue;
        const Value position = group ? group.get("position" + std::to_string(i)) : Value();
        // A position comes either as JSON text or as a ready list of monster id and count.
        // "[12,300]" gives the model of MonsterConfig row 12 with a count of 300. With fewer than
        // two entries the slot keeps only its number.
        const Value pair = position.isText() ? engine::parseJson(position.asText()) : position;
        component::ComponentUtils::SoldierSlot look;
        look.newStyle = true;
        look.slotText = std::to_string(i);
        if (pair.size() >= 2) {
            look.soldierType =
                _services.configData.getConfigById("MonsterConfig", pair.at(0)).getInt("model");
            look.count = pair.at(1).asInt();
        }
        component::ComponentUtils::updateSoliderPos(_services, slot, look);
        if (auto* dot = dynamic_cast<engine::ImageView*>(child(slot, "dot"))) {
            // Mirrored, the enemy faces the player's side.
            dot->setScaleX(-GlobalConfig::UITeamDetailSoldierScale);
            dot->setScaleY(GlobalConfig::UITeamDetailSoldierScale);
        }
        // Lock and selection marks belong to the player's slots, so they are hidden on the
        // enemy's.
        setShown(child(slot, "suoImg"), false);
        setShown(child(slot, "selectImg"), false);
    }
}

void UITeamDetailPanel::drawRewards() {
    Widget* place = getChildByName("topPanel/PanelR/rewardTxt");
    if (!place) return;
    // The label is made once, at the place and under the parent of the layout's text, which is
    // emptied. Later calls only replace its lines.
    if (!_rewardLabel) {
        _rewardLabel = component::ComponentUtils::createRichLabel("", LINE_FONT_SIZE, Value(), 2);
        setText(place, "");
        _rewardLabel->setPosition(place->getPosition());
        if (engine::Node* parent = place->getParent()) parent->addChild(_rewardLabel);
    }
    const Value info = _data["_info"];
    Value lines = Value::list();
    const char* const groups[] = {"info1", "info2"};
    // A legion stage has two reward lists, shown as one with info1 first: two lines there and one
    // in info2 give three. The other types have a single list, info.
    if (_type == LEGION) {
        for (const char* name : groups)
            for (const Value& line : info[name].items()) lines.push(line);
    } else {
        for (const Value& line : info["info"].items()) lines.push(line);
    }
    _rewardLabel->setString(lines);
}

// ---- buttons

void UITeamDetailPanel::onTouchFigAndWeiBtnHandle(Widget* button) {
    // The first test keeps a null button from matching a lookup that also found nothing. Whatever
    // is not the best-load button, null included, means best fight.
    if (button && button == getChildByName("DownPanel/maxWeightBtn")) {
        onMaxWeightBtn();
    } else {
        onMaxFightBtn();
    }
}

// Places the line-up, then swaps the buttons, so the next tap at this spot offers best load;
// onMaxWeightBtn swaps them back.
void UITeamDetailPanel::onMaxFightBtn() {
    fillBestLineUp(1);
    setShown(getChildByName("DownPanel/maxFightBtn"), false);
    setShown(getChildByName("DownPanel/maxWeightBtn"), true);
}

void UITeamDetailPanel::onMaxWeightBtn() {
    fillBestLineUp(2);
    setShown(getChildByName("DownPanel/maxFightBtn"), true);
    setShown(getChildByName("DownPanel/maxWeightBtn"), false);
}

void UITeamDetailPanel::onSqureBtn() { fillDefenceTeam(); }

// Reached from the base class, through the OK of the confirm box that fillDefenceTeam shows when
// nothing of the defence team is left.
void UITeamDetailPanel::openDefenceTab() {
    if (Game* g = game()) g->moduleJumpManager().jump(TEAM_MODULE, std::string(DEFENCE_TAB));
}

// Tests the formation only; unlike the fight button it does not check energy or challenge times.
Value UITeamDetailPanel::getFightElementInfos() const { return takeMemberList(); }

// True when the fight may go on. On false it has already begun the matching purchase, so callers
// just return and the player has to tap again. Energy of 0 opens the buying box, energy of 1
// passes.
bool UITeamDetailPanel::meansAllow() {
    auto* role = _host.proxy<RoleProxy>();
    if (_type == BANDIT) {
        if (role && role->getRoleAttrValue(PlayerPowerDefine::POWER_crusadeEnergy) <= 0) {
            role->getBuyCrusadeEnergyBox(this);
            return false;
        }
        return true;
    }
    auto* dungeons = _host.proxy<DungeonAccess>();
    const DungeonAccess::CurrType current = dungeons ? dungeons->getCurrType() : DungeonAccess::CurrType{};
    if (current.type == CAMPAIGN) {
        if (role && role->getRoleAttrValue(PlayerPowerDefine::POWER_energy) <= 0) {
            role->getBuyEnergyBox(this);
            return false;
        }
        return true;
    }
    // Only adventure dungeons 1 to 3 are limited by times here. With none left it asks the server
    // for the price, and the answer comes back through onBuyTimes.
    if (current.type == ADVENTURE && current.dungeonId >= 1 && current.dungeonId <= 3 &&
        dungeons->getCurrentTimes() <= 0) {
        if (auto* fights = _host.proxy<TeamDetailAccess>()) fights->buyChallengeTimes(PRICE_ASKED);
        return false;
    }
    return true;
}

void UITeamDetailPanel::onFightBtn() {
    _services.audio.playEffect(FIGHT_SOUND);
    const Value members = takeMemberList();
    // The order matters: an empty formation ends with its toast before meansAllow can open a
    // purchase box.
    if (members.isNull() || !meansAllow()) return;
    // With a host callback nothing is sent from here; the host gets itself as the argument and can
    // fetch the line-up through getFightElementInfos.
    if (_callBack) {
        _callBack(Value(static_cast<const Ref*>(&_host)));
        return;
    }
    auto* fights = _host.proxy<TeamDetailAccess>();
    if (!fights) return;
    // The line-up is stored before the request goes out, because neither request below carries it:
    // a legion stage sends only its id, the others the battle type and id.
    fights->setSendData(Value::map({{"type", _sendType}, {"id", _cityId}, {"infos", members}}));
    fights->setCurPanel(&_host);
    if (_sendType == BattleType::legion) {
        fights->onTriggerNet270001Req(Value::map({{"id", _cityId}}));
    } else {
        fights->onTriggerNet60002Req(Value::map({{"battleType", _sendType}, {"evendId", _cityId}}));
    }
}

void UITeamDetailPanel::onSleepBtn() {
    // A sweep needs all 3 stars; 2 stars, or none recorded, end in the message.
    if (_sweepStar.isNull() || _sweepStar.asInt() < SWEEP_STARS) {
        _host.showSysMessage(_host.getTextWord(FEW_STARS_TEXT));
        return;
    }
    const Value members = takeMemberList();
    if (members.isNull() || !meansAllow()) return;
    SoldierAccess* store = soldiers();
    // Wounded soldiers hold the sweep back; the box's callback leads to the repair tab instead.
    if (store && store->getBadSoldiersList().size() > 0) {
        _host.showMessageBox(_host.getTextWord(WOUNDED_TEXT),
                             engine::Callback::bind(
                                 this,
                                 [this] {
                                     if (Game* g = game())
                                         g->moduleJumpManager().jump(TEAM_MODULE,
                                                                     std::string(REPAIR_TAB));
                                 },
                                 "team detail repair"));
        return;
    }
    // One popup serves all sweeps of this panel, and it is registered with the fight service only
    // when it is made.
    if (!_sleepPanel) {
        _sleepPanel = engine::make<UITeamSleepPanel>(_services, _host);
        if (auto* fights = _host.proxy<TeamDetailAccess>()) fights->setSleepPanel(_sleepPanel.get());
    }
    _sleepPanel->startSend(_sendType, _cityId, members);
}

void UITeamDetailPanel::onTouchAuto() {
    auto* box = dynamic_cast<engine::CheckBox*>(getChildByName("DownPanel/battleState"));
    if (!box) return;
    // The box takes no touch itself, so its new state is worked out and set here.
    const bool on = !box->isSelected();
    box->setSelected(on);
    // As the set-up has always stored it: the campaign's or the adventure's
    // own switch follows the box on every type, and a bandit camp or a
    // legion stage keeps its own beside it. Flipping a camp's box thus also
    // flips the adventure's, which its own set-up shows and flips back; no
    // fight and no stored line-up is lost by it, so the keys stay as they are.
    const GameConfig* config = nullptr;
    if (Game* g = game()) config = &g->services().gameConfig();
    const std::string shared = _battletype == BattleType::level
                                   ? (config ? config->isAutoBattle : "isAutoBattle")
                                   : (config ? config->isAutoExperience : "isAutoExperience");
    _host.setLocalData(shared, Value(on ? YES : NO));
    if (_type == BANDIT || _type == LEGION)
        _host.setLocalData(AUTO_BY_TYPE + std::to_string(_type), Value(on ? YES : NO));
    // Storing the switch is not enough for the running game, so the battle proxy is told the new
    // state at once.
    if (auto* battles = _host.proxy<BattleProxy>()) battles->setIsAutoBattle(on);
}

// Reads the stored switches, not the box. A bandit camp's or legion stage's own key comes first:
// with "isAutoBytype9" at "yes", a camp gives 1 even if no dungeon is current. Otherwise the
// current dungeon's type picks the shared key, and a type without one gives 0.
int UITeamDetailPanel::getSaveTrafficState() const {
    auto stored = [this](const std::string& key) {
        return _host.getLocalData(key) == std::optional<std::string>(YES);
    };
    if ((_type == BANDIT || _type == LEGION) && stored(AUTO_BY_TYPE + std::to_string(_type)))
        return 1;
    if (_sendType <= 0) return 0;
    const GameConfig* config = nullptr;
    if (Game* g = game()) config = &g->services().gameConfig();
    if (_sendType == CAMPAIGN || _sendType == BattleType::legion)
        return stored(config ? config->isAutoBattle : "isAutoBattle") ? 1 : 0;
    if (_sendType == ADVENTURE)
        return stored(config ? config->isAutoExperience : "isAutoExperience") ? 1 : 0;
    return 0;
}

// ---- challenge times and gold

void UITeamDetailPanel::onBuyTimes(const Value& reply) {
    // A refused purchase leaves the times and the price as they were.
    if (!_host.isVisible() || reply["rs"].asInt() != 0) return;
    // The reply to a price request only carries the price, so the stored times stay untouched and
    // the offer follows.
    if (reply["type"].asInt() == PRICE_ASKED) {
        offerTimes(reply["money"].asInt(), reply["dungeoId"].asInt());
        return;
    }
    const int64_t times = reply["advanceTimes"].asInt();
    if (auto* dungeons = _host.proxy<DungeonAccess>()) {
        dungeons->setTimesById(reply["dungeoId"].asInt(), times);
        // meansAllow reads this current count, so without it the next tap on fight would still
        // find no times left.
        dungeons->setCurrentTimes(times);
    }
}

// Hands the price to the gold check together with the action to follow it. The action captures
// price and dungeon by value, since it may run after this call has returned.
void UITeamDetailPanel::offerTimes(int64_t price, int64_t dungeonId) {
    const Value action = engine::Callback::bind(
        this,
        [this, price, dungeonId] {
            // Dungeons 1 and 2 get the confirm box; for other dungeons the action ends here and
            // buys nothing.
            if (!confirmsPurchase(dungeonId)) return;
            // The price stands between two texts: at 50 the box reads text 200105, then 50, then
            // text 200106. Confirming sends the second request, the purchase itself.
            _host.showMessageBox(
                _host.getTextWord(BUY_TEXT) + std::to_string(price) +
                    _host.getTextWord(BUY_TAIL_TEXT),
                engine::Callback::bind(
                    this,
                    [this] {
                        if (auto* fights = _host.proxy<TeamDetailAccess>())
                            fights->buyChallengeTimes(TIMES_BOUGHT);
                    },
                    "team detail buy times"));
        },
        "team detail offer times");
    isShowRechargeUI(Value::map({{"money", price}, {"callFunc", action}}));
}

void UITeamDetailPanel::isShowRechargeUI(const Value& record) {
    GoldCheck::isShowRechargeUI(_host, record, _host.getParent());
}

}  // namespace game
