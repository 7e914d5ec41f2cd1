/*
 * Keeps a troop line-up in memory and draws it onto slot widgets cloned from one model. On an
 * editable board, taps, drags, the chooser and ready-made line-ups all end in _fightPosMap, keyed
 * by slot; recount derives the soldier, power and weight totals from it and redraws the lines and
 * the glow. The counsellor is held apart in _consuId, since it affects the totals without taking a
 * slot. buildSlots has to come first, then setOpenPosBylevel, because the slots count as closed
 * until the soldier store is asked. A fixed board gets no drags, shows no locks and keeps no
 * records.
 */
#include "component/team/TeamSlotBoard.h"

#include "component/ComponentUtils.h"
#include "component/TipLineLabel.h"
#include "component/UICCBLayer.h"
#include "component/UISoldilerMainPos.h"
#include "component/team/UITeamMessPanel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetPath.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/ConsigliereAccess.h"
#include "game/manager/access/RoleAccess.h"
#include "game/manager/access/SoldierAccess.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* PLACEHOLDER = "imgPos1";
constexpr const char* SLOT_NAME = "imgPos";

// A member list can carry the counsellor under either of two posts, so both are recognised on
// reading, while getMemberList writes only COUNSELLOR_POST.
bool isCounsellor(const Value& member) {
    const int64_t post = member["post"].asInt();
    return post == TeamSlotBoard::COUNSELLOR_POST ||
           post == TeamSlotBoard::RESTORED_COUNSELLOR_POST;
}

// An emptied slot can stay in the map as a zero record such as {post 3, typeid 0, num 0}, so being
// in the map does not make a slot filled.
bool isFilled(const Value& member) {
    return member["typeid"].asInt() > 0 && member["num"].asInt() > 0;
}

}  // namespace

TeamSlotBoard::TeamSlotBoard(std::string kind, component::UiServices& services,
                             framework::BasicPanel& host)
    : Ref(std::move(kind)), _services(services), _host(host) {}

TeamSlotBoard::~TeamSlotBoard() { finalize(); }

void TeamSlotBoard::listenToRole(engine::Callback onChange) {
    auto* role = _host.getProxy(std::string(GameProxys::Role));
    if (!role || _roleListener) return;
    _roleListener = std::move(onChange);
    role->addEventListener(AppEvent::PROXY_UPDATE_ROLE_INFO, _roleListener);
}

// Can run twice, as the destructor may repeat it: each listener and pointer is reset once
// released. Listeners are removed through the host's proxies, so the host must still exist on the
// first call.
void TeamSlotBoard::finalize() {
    if (_roleListener) {
        if (auto* role = _host.getProxy(std::string(GameProxys::Role)))
            role->removeEventListener(AppEvent::PROXY_UPDATE_ROLE_INFO, _roleListener);
        _roleListener = engine::Callback();
    }
    if (_consuListener) {
        if (auto* counsellors = _host.getProxy(std::string(GameProxys::Consigliere)))
            counsellors->removeEventListener(AppEvent::PROXY_CONSUGOREQ, _consuListener);
        _consuListener = engine::Callback();
    }
    for (Slot& slot : _slots) {
        if (slot.drag) slot.drag->finalize();
        slot = Slot();
    }
    _fightPosMap.clear();
    _posMap.clear();
    if (_glow) _glow->finalize();
    _glow = nullptr;
    if (_chooser) _chooser->finalize();
    _chooser = nullptr;
    _richLabel = nullptr;
    _widgets = Widgets();
}

Game* TeamSlotBoard::game() const { return gameOf(_host.getView().getState()); }

SoldierAccess* TeamSlotBoard::soldiers() const { return _host.proxy<SoldierAccess>(); }

Widget* TeamSlotBoard::child(Widget* from, const std::string& path) const {
    return engine::findWidgetByPath(from, path);
}

void TeamSlotBoard::wireCallback(Widget* button, const engine::Callback& callback) {
    if (button) _services.utils.addTouchEventListener(button, callback);
}

// ---- slots

void TeamSlotBoard::buildSlots(const Widgets& widgets, bool fixed, double slotScale,
                               std::optional<double> soldierScale) {
    _widgets = widgets;
    _fixed = fixed;
    _slotScale = slotScale;
    _soldierScale = soldierScale;
    if (!fixed && widgets.seat) {
        widgets.seat->setTouchEnabled(true);
        wireCallback(widgets.seat, engine::Callback::bind(this, [this] { onSeatTap(); }, "counsellor seat"));
        // Testing _consuListener keeps a repeated build from registering a second listener.
        if (auto* counsellors = _host.getProxy(std::string(GameProxys::Consigliere)); counsellors && !_consuListener) {
            _consuListener = engine::Callback::bind(
                this, [this](const Value& record) { onConsuGoReq(record); }, "counsellor chosen");
            counsellors->addEventListener(AppEvent::PROXY_CONSUGOREQ, _consuListener);
        }
    }
    if (!widgets.board) return;
    component::UISoldilerMainPos holder(_services.layouts);
    Widget* model = holder.getChildByName(component::UISoldilerMainPos::SLOT);
    // The placeholders only lend their positions. Each clone carries its slot number in "pos",
    // which getSlotWidget and onSlotMoved go by. Without the model or its placeholder a slot gets
    // no widget, and setPuppetById then ignores it.
    for (int i = 1; i <= SLOT_COUNT; ++i) {
        Widget* place = child(widgets.board, PLACEHOLDER + std::to_string(i));
        if (!model || !place) continue;
        engine::RefPtr<Widget> widget = model->clone();
        widget->setName(SLOT_NAME + std::to_string(i));
        widget->setPosition(place->getPosition());
        widget->setScale(slotScale);
        widget->setProperty("pos", i);
        // The figure stands inside the slot's frame, clear of the frame above.
        if (Widget* figure = child(widget.get(), "dot"))
            figure->setPositionY(figure->getPositionY() - FIGURE_DROP);
        widgets.board->addChild(widget);
        Slot& slot = _slots[static_cast<std::size_t>(i - 1)];
        slot.widget = widget;
        if (auto* number = dynamic_cast<engine::TextAtlas*>(child(widget.get(), "AtlasLabel")))
            number->setString(std::to_string(i));
        if (fixed) {
            if (Widget* lock = child(widget.get(), "suoImg")) lock->setVisible(false);
            continue;
        }
        component::IDrag::Options options;
        options.callback1 = engine::Callback::bind(
            this, [this](const Value& pos) { return Value(isSlotOpen(pos.asInt32())); },
            "slot open");
        options.callback2 = engine::Callback::bind(
            this, [this](const Value& pos) { onSlotClick(pos.asInt32()); }, "slot click");
        options.callback3 = engine::Callback::bind(
            this, [this](const Value& w) { onSlotMoved(dynamic_cast<Widget*>(w.asObject())); },
            "slot moved");
        slot.drag = engine::make<component::IDrag>(widget.get(), std::move(options));
    }
    holder.finalize();
    for (int i = 1; i <= SLOT_COUNT; ++i) _posMap[i] = false;
}

// Matches the "pos" property and not the array index, so the result follows the number a widget
// carries now.
Widget* TeamSlotBoard::getSlotWidget(int slot) const {
    for (const Slot& s : _slots)
        if (s.widget && s.widget->getProperty("pos").asInt() == slot) return s.widget.get();
    return nullptr;
}

bool TeamSlotBoard::isSlotOpen(int slot) const {
    auto it = _posMap.find(slot);
    return it != _posMap.end() && it->second;
}

// Counts the open slots into _totalKen, which getSoldierLimit multiplies by; drawLines therefore
// waits until the loop has finished the count.
void TeamSlotBoard::setOpenPosBylevel() {
    SoldierAccess* store = soldiers();
    _totalKen = 0;
    for (int i = 1; i <= SLOT_COUNT; ++i) {
        const SoldierAccess::TroopsOpen open =
            store ? store->isTroopsOpen(i) : SoldierAccess::TroopsOpen{};
        _posMap[i] = open.open;
        _totalKen += open.open ? 1 : 0;
        Widget* widget = getSlotWidget(i);
        if (!widget || _fixed) continue;
        Widget* lock = child(widget, "suoImg");
        Widget* number = child(widget, "AtlasLabel");
        if (lock) lock->setVisible(!open.open);
        if (number) number->setVisible(open.open && !widget->getProperty("isShowPuppet").asBool());
        if (!open.open) {
            if (auto* label = dynamic_cast<engine::Text*>(child(widget, "suoImg/suoLabel")))
                label->setString(open.lockText + _host.getTextWord(LOCK_TEXT));
        }
    }
    drawLines();
    // Selects the lowest open slot: with 1 and 2 closed and 3 open, slot 3. If none is open, the
    // selection stays as it was.
    for (int i = 1; i <= SLOT_COUNT; ++i) {
        if (!isSlotOpen(i)) continue;
        if (getSlotWidget(i) != getSelectedSlot()) select(getSlotWidget(i));
        break;
    }
}

// The old frame goes before the new one shows, so one slot at most is framed; null just clears the
// selection. A fixed board remembers the slot without framing it.
void TeamSlotBoard::select(Widget* widget) {
    if (Widget* old = getSelectedSlot()) {
        if (Widget* frame = child(old, "selectImg")) frame->setVisible(false);
    }
    _selectTeam = widget;
    if (widget && !_fixed) {
        if (Widget* frame = child(widget, "selectImg")) frame->setVisible(true);
    }
}

// A null list empties the board. Any other list changes only the slots it names, so fillBestLineUp
// and fillDefenceTeam pass null first. The open flags are refreshed before any drawing because
// drawSlot reads them.
void TeamSlotBoard::setSoliderList(const Value& list) {
    for (int i = 1; i <= SLOT_COUNT; ++i) {
        SoldierAccess* store = soldiers();
        if (store) _posMap[i] = store->isTroopsOpen(i).open;
    }
    if (list.isNull()) {
        for (int i = 1; i <= SLOT_COUNT; ++i) setPuppetById(i, 0, 0);
        // Comes after the loop, since setPuppetById writes a zero record for each slot it empties.
        _fightPosMap.clear();
        recount();
        return;
    }
    for (const Value& member : list.items()) {
        if (isCounsellor(member)) continue;
        setPuppetById(member["post"].asInt32(), member["typeid"].asInt(), member["num"].asInt());
    }
}

// Records the slot at once but draws soldiers only after slot times DRAW_STAGGER_MS, so the slots
// fill one after another while the totals are already up to date. Emptying is drawn immediately.
void TeamSlotBoard::setPuppetById(int slot, int64_t typeId, int64_t num) {
    Widget* widget = getSlotWidget(slot);
    if (!widget) return;
    Slot* owner = nullptr;
    for (Slot& s : _slots)
        if (s.widget.get() == widget) owner = &s;
    // Makes earlier delayed draws of this slot stale. If a fill takes generation 4 and an emptying
    // takes 5 before the timer fires, the late draw finds 5 where it expects 4 and is dropped, so
    // the slot stays empty.
    const int generation = ++owner->drawGeneration;
    if (num > 0 && typeId > 0) {
        engine::WeakRef<Widget> weak(widget);
        _services.timers.addOnce(
            static_cast<int64_t>(slot) * DRAW_STAGGER_MS,
            engine::Callback::bind(
                this,
                [this, weak, owner, generation, typeId, num] {
                    Widget* w = weak.get();
                    if (w && owner->drawGeneration == generation) drawSlot(w, typeId, num);
                },
                "slot draw"),
            this);
    } else {
        drawSlot(widget, typeId, num);
    }
    // A fixed board stops here: its soldiers are drawn but enter neither the map nor the totals.
    if (_fixed) return;
    _fightPosMap[slot] = Value::map({{"post", slot}, {"typeid", typeId}, {"num", num}});
    recount();
}

// May run from a timer, so it reads whether the slot is open at drawing time. The number shows on
// an empty usable slot and gives way to soldiers; the lock shows only on a closed slot of an
// editable board.
void TeamSlotBoard::drawSlot(Widget* widget, int64_t typeId, int64_t num) {
    component::ComponentUtils::SoldierSlot look;
    look.soldierType = typeId;
    look.count = num;
    look.newStyle = true;
    look.animate = num > 0;
    if (!_fixed) look.showInfo = true;
    component::ComponentUtils::updateSoliderPos(_services, widget, look);
    if (auto* dot = dynamic_cast<engine::ImageView*>(child(widget, "dot")); dot && _soldierScale)
        dot->setScale(*_soldierScale);
    const int pos = widget->getProperty("pos").asInt32();
    if (Widget* number = child(widget, "AtlasLabel"))
        number->setVisible((_fixed || isSlotOpen(pos)) && !(num > 0 && typeId > 0));
    if (Widget* lock = child(widget, "suoImg")) lock->setVisible(!_fixed && !isSlotOpen(pos));
}

// A tap on a filled slot empties it; on an empty one it asks the store what is free beside the
// soldiers already placed, and a null answer opens nothing. The widget's "isShowPuppet" decides
// which case applies, not the map.
void TeamSlotBoard::onSlotClick(int slot) {
    Widget* widget = getSlotWidget(slot);
    if (!widget) return;
    select(widget);
    if (widget->getProperty("isShowPuppet").asBool()) {
        setPuppetById(slot, 0, 0);
        return;
    }
    SoldierAccess* store = soldiers();
    if (!store) return;
    Value members = Value::list();
    for (const auto& [pos, member] : _fightPosMap) members.push(member);
    const Value free = store->onShowEveryPosCount(members);
    if (!free.isNull()) openChooser(free, slot);
}

// The chooser is built once and reused for other slots, which is why its callback receives the
// slot as an argument instead of capturing it.
void TeamSlotBoard::openChooser(const Value& free, int slot) {
    if (_chooser) {
        _chooser->updateData(free, slot, _consuId);
        return;
    }
    _chooser = engine::make<UITeamMessPanel>(
        _services, _host, free, slot,
        [this](int chosenSlot, int64_t typeId, int64_t num) { setPuppetById(chosenSlot, typeId, num); },
        _consuId);
}

// Rebuilds the slot's record from the properties the widget now carries, because a drag does not
// go through setPuppetById. Without this the totals and the member list would miss the move.
void TeamSlotBoard::onSlotMoved(Widget* widget) {
    if (!widget) return;
    const int slot = widget->getProperty("pos").asInt32();
    if (widget->getProperty("isShowPuppet").asBool()) {
        _fightPosMap[slot] =
            Value::map({{"post", slot},
                        {"typeid", widget->getProperty("modeId").asInt()},
                        {"num", widget->getProperty("num").asInt()}});
    } else {
        _fightPosMap[slot] = Value::map({{"post", slot}, {"typeid", 0}, {"num", 0}});
    }
    if (auto* number = dynamic_cast<engine::TextAtlas*>(child(widget, "AtlasLabel")))
        number->setString(std::to_string(slot));
    recount();
}

// ---- totals and lines

void TeamSlotBoard::recount() {
    SoldierAccess* store = soldiers();
    _totalSolsiers = 0;
    _currFight = 0;
    _currWeight = 0;
    // Power and weight are per soldier: 10 soldiers at power 5.5 and 20 at 3 give 55 + 60 = 115.
    // getPosAttr also takes the slot and the counsellor, so a change of either needs a recount.
    // Without a store only the soldiers are counted.
    for (const auto& [pos, member] : _fightPosMap) {
        if (!isFilled(member)) continue;
        const int64_t num = member["num"].asInt();
        _totalSolsiers += num;
        if (!store) continue;
        _currFight += store->getPosAttr(member, pos, _consuId) * static_cast<double>(num);
        _currWeight += store->getOneSoldierWeightById(member["typeid"].asInt()) * num;
    }
    refreshTotalsView();
}

void TeamSlotBoard::refreshTotalsView() {
    if (auto* fight = dynamic_cast<engine::Text*>(_widgets.fightValue))
        fight->setString(framework::StringUtils::formatNumberByK(Value(_currFight)));
    drawLines();
    setGlow(_currFight <= 0);
}

// With a command of 100, a counsellor adding 20 and 4 open slots, the limit is (100 + 20) * 4 =
// 480, or 400 if the counsellor is left out. Without a role it starts from 0.
int64_t TeamSlotBoard::getSoldierLimit(bool withCounsellor) const {
    auto* role = _host.proxy<RoleAccess>();
    int64_t perSlot = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_command) : 0;
    if (withCounsellor && _consuId > 0)
        perSlot += _services.configData.getConfigById("CounsellorConfig", Value(_consuId))
                       .getInt("command");
    return perSlot * _totalKen;
}

void TeamSlotBoard::setLine(int line, std::optional<std::string> value) {
    if (value) {
        _txtTab[line] = *value;
    } else {
        _txtTab.erase(line);
    }
    drawLines();
}

void TeamSlotBoard::drawLines() {
    if (_fixed || !_widgets.richInfo) return;
    _txtTab[3] = std::to_string(_totalSolsiers) + "/" + std::to_string(getSoldierLimit());
    if (showsLoadLine()) {
        _txtTab[4] = framework::StringUtils::formatNumberByK(Value(_currWeight));
    } else {
        _txtTab.erase(4);
    }
    // Made on the first draw and reused after that. It takes the placeholder's position and
    // parent, and the placeholder's text is blanked so the two do not show on top of each other.
    if (!_richLabel) {
        _richLabel = component::ComponentUtils::createRichLabel("", LINE_FONT_SIZE, Value(), 2);
        if (auto* place = dynamic_cast<engine::Text*>(_widgets.richInfo)) place->setString("");
        _richLabel->setPosition(_widgets.richInfo->getPosition());
        if (engine::Node* parent = _widgets.richInfo->getParent()) parent->addChild(_richLabel);
    }
    Value lines = Value::list();
    // A line's label is the word at FIRST_LINE_TEXT plus its number, so a new line number needs a
    // word at the matching id.
    for (const auto& [line, value] : _txtTab) {
        lines.push(Value::list(
            {Value::list({_host.getTextWord(FIRST_LINE_TEXT + line), LINE_FONT_SIZE,
                          LINE_LABEL_COLOUR}),
             Value::list({value, LINE_FONT_SIZE, LINE_VALUE_COLOUR})}));
    }
    _richLabel->setString(lines);
}

void TeamSlotBoard::setGlow(bool on) {
    Widget* button = _widgets.bestFightBtn;
    if (!button) return;
    // Switching off before a glow was ever needed creates nothing.
    if (!on) {
        if (_glow) _glow->setVisible(false);
        return;
    }
    if (!_glow) {
        _glow = component::UICCBLayer::create(_services.files, GLOW_EFFECT, button);
        const engine::Size size = button->getContentSize();
        _glow->setPosition(size.width / 2, size.height / 2);
    }
    _glow->setVisible(true);
}

// ---- counsellor

void TeamSlotBoard::clearConsu() {
    // Reset first, because drawSeat and recount both read it.
    _consuId = 0;
    drawSeat();
    onShowConsuSuoImg(true);
    recount();
}

// Without a counsellor the seat shows the empty picture and no name plate. The lock image is left
// alone here; onShowConsuSuoImg sets it.
void TeamSlotBoard::drawSeat() {
    Widget* seat = _widgets.seat;
    if (!seat) return;
    auto* dot = dynamic_cast<engine::ImageView*>(child(seat, "dot"));
    Widget* plate = child(seat, "infoImg");
    if (_consuId <= 0) {
        if (dot) _services.textures.updateImageView(dot, SEAT_EMPTY_IMAGE);
        if (plate) plate->setVisible(false);
        return;
    }
    const ConfigRow config = _services.configData.getConfigById("CounsellorConfig", Value(_consuId));
    if (dot)
        _services.textures.updateImageView(
            dot, "images/consigliereImg/" + std::to_string(config.getInt("icon")) + ".png");
    if (auto* name = dynamic_cast<engine::Text*>(child(seat, "infoImg/nameLabel")))
        name->setString(config.getText("name"));
    if (plate) plate->setVisible(true);
}

// Seats a listed counsellor only if one is still free: with 2 held and "fightnum" 1 it is seated,
// with "fightnum" 2 the seat stays empty. Only the first counsellor entry counts, and a list
// without one clears the seat.
void TeamSlotBoard::onCheckConsuData(const Value& list) {
    _consuId = 0;
    for (const Value& member : list.items()) {
        if (!isCounsellor(member)) continue;
        auto* counsellors = _host.proxy<ConsigliereAccess>();
        const Value held =
            counsellors ? counsellors->getConsuById(member["typeid"].asInt()) : Value();
        if (member["num"].asInt() > 0 && !held.isNull() &&
            held["num"].asInt() - held["fightnum"].asInt() > 0)
            _consuId = member["typeid"].asInt();
        break;
    }
    drawSeat();
    recount();
}

// Does nothing while the seat is taken. The choice is not returned here; it arrives later as
// PROXY_CONSUGOREQ and is handled by onConsuGoReq.
void TeamSlotBoard::onSeatTap() {
    if (_consuId > 0) return;
    if (auto* counsellors = _host.getProxy(std::string(GameProxys::Consigliere)))
        counsellors->sendAppEvent(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                                  Value::map({{"moduleName", std::string(ModuleName::ConsigliereModule)},
                                              {"extraMsg", Value::map({{liveKind(), true}})}}));
}

void TeamSlotBoard::onConsuGoReq(const Value& record) {
    _consuId = record["typeId"].asInt();
    drawSeat();
    recount();
}

void TeamSlotBoard::onShowConsuSuoImg(bool shown) {
    if (Widget* lock = _widgets.seat ? child(_widgets.seat, "suoImg") : nullptr)
        lock->setVisible(shown);
}

// ---- line-ups

void TeamSlotBoard::fillBestLineUp(int kind) {
    // Emptied first because the line-up may name fewer slots than are filled now. The counsellor
    // is cleared before the new soldiers are set, so their power is counted without one.
    setSoliderList(Value());
    SoldierAccess* store = soldiers();
    if (!store) return;
    store->setMaxFighAndWeight();
    // Kind 2 picks the line-up for weight; any other value picks the one for power.
    const Value lineUp = kind == 2 ? store->getMaxWeight() : store->getMaxFight();
    clearConsu();
    setSoliderList(lineUp);
}

void TeamSlotBoard::fillDefenceTeam() {
    setSoliderList(Value());
    SoldierAccess* store = soldiers();
    if (!store) return;
    auto team = store->onGetTeamInfo().find(1);
    const Value saved = team == store->onGetTeamInfo().end() ? Value() : team->second["members"];
    // Runs even when nothing is saved, as a null list clears the counsellor seated before; the
    // check below relies on the resulting _consuId.
    onCheckConsuData(saved);
    const Value clipped = store->getCheckData();
    bool any = false;
    for (const Value& member : clipped.items()) any = any || (!isCounsellor(member) && isFilled(member));
    // A counsellor alone is enough to go on. With neither soldiers nor counsellor the board stays
    // empty and the message box's callback leads to the defence tab.
    if (!any && _consuId <= 0) {
        _host.showMessageBox(_host.getTextWord(NO_DEFENCE_TEAM_TEXT),
                             engine::Callback::bind(this, [this] { openDefenceTab(); }, "defence tab"));
        return;
    }
    setSoliderList(clipped);
}

// Leaves out zero records and adds the counsellor last, as a member with num 1. Two filled slots
// and a counsellor give three entries.
Value TeamSlotBoard::getMemberList() const {
    Value members = Value::list();
    for (const auto& [pos, member] : _fightPosMap) {
        if (!isFilled(member)) continue;
        members.push(Value::map(
            {{"post", pos}, {"typeid", member["typeid"].asInt()}, {"num", member["num"].asInt()}}));
    }
    if (_consuId > 0)
        members.push(Value::map({{"post", COUNSELLOR_POST}, {"typeid", _consuId}, {"num", 1}}));
    return members;
}

// Null means the player has already been told the team is empty, so the caller must check for it
// before sending. A list holding just the counsellor has size 1 and passes.
Value TeamSlotBoard::takeMemberList() const {
    const Value members = getMemberList();
    if (members.size() == 0) {
        _host.showSysMessage(_host.getTextWord(EMPTY_TEAM_TEXT));
        return Value();
    }
    return members;
}

}  // namespace game
