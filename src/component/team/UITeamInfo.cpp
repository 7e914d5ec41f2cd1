/*
 * Shows either incoming attacks or stationed garrisons in one popup and keeps their countdown
 * labels moving while it is open. Both entry calls go through open(), which switches the widgets,
 * keeps the list, registers the tick and lets renderList() draw the rows. Row i on screen stands
 * for record i of _list, and the tick handlers rely on that match. The garrison buttons carry
 * their record as a property; their handlers act on that record, and those that change _list
 * redraw it. Callbacks are bound to _life, so finalize() removes the tick before it lets _life go.
 */
#include "component/team/UITeamInfo.h"

#include "component/BarrackLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/events/ToolbarEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/CountDownManager.h"
#include "game/manager/ServiceLife.h"
#include "game/manager/Services.h"
#include "game/proxy/SoldierProxy.h"

namespace game {

namespace {

using barrack::showNode;
using engine::Value;
using engine::Widget;
using framework::BasicPanel;

constexpr const char* GARRISONS = "Panel_2/ListView";
constexpr const char* ATTACKS = "Panel_2/ListView_2";
constexpr const char* CHECK_TROOPS = "Panel_2/Button_6";
constexpr const char* SET_DEFENCE = "Panel_2/Button_7";
// Values of a garrison record's "state". Readers compare with DEFENDING only, so any other number
// counts as not defending.
constexpr int DEFENDING = 1, NOT_DEFENDING = 2;

// Ids may come as text or as a number. Both yield the same key part, so 17 and "17" find the same
// countdown.
std::string idText(const Value& id) { return id.isText() ? id.asText() : std::to_string(id.asInt()); }

std::string timeText(int64_t seconds) {
    return framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(seconds), true);
}

// A record with x 12 and y 34 gives "(12,34)".
std::string tile(const Value& record) {
    return "(" + std::to_string(record["x"].asInt()) + "," + std::to_string(record["y"].asInt()) +
           ")";
}

}  // namespace

UITeamInfo::UITeamInfo(component::UiServices& services, engine::Node* parent, BasicPanel& host)
    : Ref("UITeamInfo"),
      _services(services),
      _host(host),
      _life(engine::make<ServiceLife>("UITeamInfo")) {
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    Widget* root = _skin->getRootNode();
    // Without a root no frame is made, and open() then returns before it touches anything.
    if (!root) return;
    if (parent) parent->addChild(_skin->root, Z_ORDER);
    component::UISecLvPanelBg::Options options;
    options.closeBtnType = 1;
    options.callBack = engine::Callback::bind(_life.get(), [this] { hide(); }, "UITeamInfo close");
    _frame = std::make_unique<component::UISecLvPanelBg>(services, root, engine::Callback(), options);
    _frame->setContentHeight(FRAME_HEIGHT);
    // The first item of either list is its row model. It is stored before removeItem() so that the
    // reference keeps it alive outside the list. A list with no item gets no model, and rowOf()
    // can then add no rows to it.
    for (const char* name : {GARRISONS, ATTACKS}) {
        auto* list = dynamic_cast<engine::ListView*>(getChildByName(name));
        if (!list || list->getItemCount() == 0) continue;
        _rowModels[list] = engine::RefPtr<Widget>(list->getItem(0));
        list->removeItem(0);
    }
    // The lambda keeps extra as a bare pointer. That holds because the calls below pass a string
    // literal or nullptr; a pointer into a temporary string would dangle by the time of the touch.
    auto wire = [this](const char* name, const char* extra) {
        if (Widget* button = getChildByName(name))
            _services.utils.addTouchEventListener(
                button, engine::Callback::bind(
                            _life.get(),
                            [this, extra] {
                                openModule(std::string(ModuleName::TeamModule),
                                           extra ? Value(extra) : Value());
                            },
                            "UITeamInfo button"));
    };
    wire(CHECK_TROOPS, "workTarget");
    wire(SET_DEFENCE, nullptr);
    _skin->setVisible(false);
    _frame->setVisible(false);
}

UITeamInfo::~UITeamInfo() { finalize(); }

// Ends the popup for good. The _skin test turns a second call into a no-op, which matters because
// the destructor calls this again after an explicit finalize().
void UITeamInfo::finalize() {
    if (!_skin) return;
    // Comes first because removing the tick needs _life, which is dropped at the end.
    hide();
    // The heads sit in containers of the layout's rows, so they are finalized while the layout
    // still exists.
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
    _rowModels.clear();
    if (_frame) _frame->finalize();
    _frame.reset();
    _skin->finalize();
    _skin.reset();
    _life = nullptr;
}

Widget* UITeamInfo::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(path) : nullptr;
}

bool UITeamInfo::isVisible() const { return _skin && _skin->isVisible(); }

// Looks up the seconds left for a key made of a SoldierProxy prefix and the record's id or key.
// Without a soldier proxy it gives 0, which garrison rows read as already arrived.
int64_t UITeamInfo::remain(const std::string& key) const {
    framework::BasicProxy* soldiers = _host.getProxy(std::string(GameProxys::Soldier));
    return soldiers ? soldiers->getRemainTime(key) : 0;
}

void UITeamInfo::showAllInfo(const Value& attacks, const Value& startTime) {
    open(Shown::Attacks, attacks, startTime);
}

void UITeamInfo::showBeStationInfo(const Value& garrisons, const Value& startTime) {
    open(Shown::Garrisons, garrisons, startTime);
}

// Also serves as a switch while the popup is already showing: the other list's widgets are hidden
// and the tick is registered anew.
void UITeamInfo::open(Shown shown, const Value& list, const Value& startTime) {
    if (!_skin || !_frame) return;
    const bool attacks = shown == Shown::Attacks;
    showNode(getChildByName(ATTACKS), attacks);
    showNode(getChildByName(CHECK_TROOPS), attacks);
    showNode(getChildByName(SET_DEFENCE), attacks);
    showNode(getChildByName(GARRISONS), !attacks);
    _frame->setTitle(_host.getTextWord(attacks ? ATTACKS_TITLE_TEXT : GARRISONS_TITLE_TEXT));
    _skin->setVisible(true);
    _frame->setVisible(true);
    _shown = shown;
    // Anything that is not a list becomes an empty one, so the drawing and tick loops need no type
    // check.
    _list = list.isList() ? list : Value::list();
    _startTime = startTime;
    if (Game* game = gameOf(_host.getView().getState())) {
        CountDownManager& countdowns = game->services().countDownManager();
        // The old tick must go before _tick is overwritten, since removal is done with that same
        // callback. Otherwise a second opening without hide() would leave the earlier registration
        // behind.
        if (_tick) countdowns.remove(_tick, _life.get());
        _tick = engine::Callback::bind(
            _life.get(),
            [this] {
                // The mode is read on each tick, not captured when the callback is made.
                if (_shown == Shown::Attacks) {
                    onAttackTick();
                } else {
                    onGarrisonTick();
                }
            },
            "UITeamInfo tick");
        countdowns.add(attacks ? ATTACK_TICKS : GARRISON_TICKS, _tick, _life.get());
    }
    // Draws at once, so the rows do not wait for the first tick. This also happens when no Game is
    // found and no tick is registered.
    renderList();
}

// Reuses the row at this index or appends a copy of the model. Appending puts the new row at the
// asked index only because renderList() asks for indexes in rising order. Returns null when the
// list has no model.
Widget* UITeamInfo::rowOf(engine::ListView* list, std::size_t index) {
    if (index < list->getItemCount()) return list->getItem(index);
    auto model = _rowModels.find(list);
    if (model == _rowModels.end()) return nullptr;
    // The model itself is never drawn or wired, so a copy starts without a head entry and gets its
    // listeners in drawGarrison().
    engine::RefPtr<Widget> row = model->second->clone();
    row->setVisible(true);
    list->pushBackCustomItem(row);
    return row.get();
}

void UITeamInfo::renderList() {
    const bool attacks = _shown == Shown::Attacks;
    auto* list = dynamic_cast<engine::ListView*>(getChildByName(attacks ? ATTACKS : GARRISONS));
    if (!list) return;
    const std::size_t n = _list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Widget* row = rowOf(list, i);
        if (!row) return;
        if (attacks) {
            drawAttack(row, _list.at(i));
        } else {
            drawGarrison(row, _list.at(i), i);
        }
    }
    // Trims rows left from a longer list: with 5 rows and 3 records, rows 0 to 2 are redrawn, then
    // 4 and 3 go. The head is erased first because _heads is keyed by the row's address, which
    // must not outlive the row.
    while (list->getItemCount() > n) {
        _heads.erase(list->getItem(list->getItemCount() - 1));
        list->removeItem(list->getItemCount() - 1);
    }
}

void UITeamInfo::drawAttack(Widget* row, const Value& attack) {
    const Value head = Value::map({{"icon", attack["iconId"]}, {"pendant", attack["iconId"]}});
    // A reused row already has its head, which only takes new data. A second head in the same
    // container would lie over the first.
    if (auto it = _heads.find(row); it != _heads.end()) {
        it->second->updateData(head);
    } else if (Widget* holder = BasicPanel::child(row, "container")) {
        _heads[row] = engine::make<component::UIHeadImg>(_services, holder, head, &_host);
    }
    BasicPanel::setText(row, "Label_1",
                        attack["name"].asText() + " Lv." + std::to_string(attack["level"].asInt()) +
                            _host.getTextWord(ATTACKER_TEXT));
    // An id of 0 or less means the target is the city. With id 0 at (12,34) the label is the city
    // text plus "(12,34)"; a positive id puts the name from ResourcePointConfig before the tile.
    const int64_t point = attack["id"].asInt();
    BasicPanel::setText(
        row, "Label_2",
        point <= 0 ? _host.getTextWord(ON_CITY_TEXT) + tile(attack)
                   : _host.getTextWord(ON_POINT_TEXT) +
                         _services.configData.getConfigById("ResourcePointConfig", Value(point))
                             .getText("name") +
                         tile(attack));
    // Uses the same key as onAttackTick(), so the first drawing and the later ticks show the same
    // countdown.
    BasicPanel::setText(
        row, "Label_3",
        timeText(remain(std::string(SoldierProxy::ATTACK_PREFIX) + idText(attack["key"]))));
    showNode(BasicPanel::child(row, "Button_1"), false);
    showNode(BasicPanel::child(row, "Button_2"), false);
}

void UITeamInfo::drawGarrison(Widget* row, const Value& garrison, std::size_t index) {
    // Clears the labels first. Label_1 and Label_2 are filled below, while Label_3 stays empty for
    // garrisons.
    for (const char* label : {"Label_1", "Label_2", "Label_3"}) BasicPanel::setText(row, label, "");
    const Value head = Value::map({{"icon", garrison["icon"]}});
    if (auto it = _heads.find(row); it != _heads.end()) {
        it->second->updateData(head);
    } else if (Widget* holder = BasicPanel::child(row, "container")) {
        _heads[row] = engine::make<component::UIHeadImg>(_services, holder, head, &_host);
    }
    BasicPanel::setText(row, "Label_1",
                        garrison["name"].asText() + "Lv." + std::to_string(garrison["level"].asInt()));
    // Travel time outranks the state. With 90 seconds left the row shows the arrival countdown
    // even if the state is 1; at 0, state 1 reads as defending and state 2 as staying.
    const int64_t left = remain(std::string(SoldierProxy::TASK_PREFIX) + idText(garrison["id"]));
    const bool defends = garrison["state"].asInt() == DEFENDING;
    BasicPanel::setText(row, "Label_2",
                        left > 0 ? _host.getTextWord(ARRIVING_TEXT) + timeText(left)
                                 : _host.getTextWord(defends ? DEFENDING_TEXT : STAYING_TEXT));
    showNode(BasicPanel::child(row, "Button_0"), true);
    // The title names what a touch will do, not the present state: a defending garrison offers to
    // stop defending.
    if (auto* defend = dynamic_cast<engine::Button*>(BasicPanel::child(row, "Button_1")))
        defend->setTitleText(_host.getTextWord(defends ? UNDEFEND_TEXT : DEFEND_TEXT));
    using Handler = void (UITeamInfo::*)(const Value&);
    // The order must match Button_0, Button_1 and Button_2, since the loop index picks both the
    // widget and its handler.
    const Handler handlers[] = {&UITeamInfo::onCheck, &UITeamInfo::onDefend, &UITeamInfo::onGoHome};
    for (int i = 0; i < 3; ++i) {
        Widget* button = BasicPanel::child(row, "Button_" + std::to_string(i));
        if (!button) continue;
        button->setProperty("index", i);
        button->setProperty("row", static_cast<int64_t>(index));
        // Refreshed on each drawing because a row can come to stand for another record, for
        // example after a removal. The listener reads this property at touch time and so needs no
        // rewiring.
        button->setProperty("record", garrison);
        // The mark lives on the button, so a row that is drawn again does not register its
        // listener again.
        if (button->getProperty("wired").asBool()) continue;
        button->setProperty("wired", true);
        // A weak reference lets the listener do nothing once the button is gone.
        engine::WeakRef<Widget> held(button);
        const Handler handler = handlers[i];
        _services.utils.addTouchEventListener(
            button, engine::Callback::bind(
                        _life.get(),
                        [this, held, handler] {
                            if (Widget* b = held.get()) (this->*handler)(b->getProperty("record"));
                        },
                        "UITeamInfo garrison"));
    }
}

// Rewrites only the countdown label; names and targets stay as renderList() drew them. Stops at
// the first record without a row.
void UITeamInfo::onAttackTick() {
    auto* list = dynamic_cast<engine::ListView*>(getChildByName(ATTACKS));
    if (!list) return;
    for (std::size_t i = 0; i < _list.size(); ++i) {
        if (i >= list->getItemCount()) return;
        BasicPanel::setText(list->getItem(i), "Label_3",
                            timeText(remain(std::string(SoldierProxy::ATTACK_PREFIX) +
                                            idText(_list.at(i)["key"]))));
    }
}

void UITeamInfo::onGarrisonTick() {
    auto* list = dynamic_cast<engine::ListView*>(getChildByName(GARRISONS));
    if (!list) return;
    for (std::size_t i = 0; i < _list.size(); ++i) {
        if (i >= list->getItemCount()) return;
        Widget* row = list->getItem(i);
        Widget* defend = BasicPanel::child(row, "Button_1");
        const int64_t left =
            remain(std::string(SoldierProxy::TASK_PREFIX) + idText(_list.at(i)["id"]));
        // While the garrison travels, only Button_0 stays on offer. The hidden Button_1 also
        // serves as the memory that it was still on its way, which the test below uses.
        if (left > 0) {
            showNode(defend, false);
            showNode(BasicPanel::child(row, "Button_2"), false);
            BasicPanel::setText(row, "Label_2", _host.getTextWord(ARRIVING_TEXT) + timeText(left));
            continue;
        }
        // Arrived on this tick: the row reads its state and offers its buttons.
        if (defend && !defend->isVisible()) renderList();
        // Shown after the redraw. From now on the button is visible, so later ticks skip
        // renderList() for this row.
        showNode(defend, true);
        showNode(BasicPanel::child(row, "Button_2"), true);
    }
}

// Button_0 remains visible during travel, so the arrival test has to be made here.
void UITeamInfo::onCheck(const Value& garrison) {
    if (remain(std::string(SoldierProxy::TASK_PREFIX) + idText(garrison["id"])) > 0) {
        _host.showSysMessage(_host.getTextWord(NOT_ARRIVED_TEXT));
        return;
    }
    openModule(std::string(ModuleName::CheckTeamModule), garrison);
}

// Toggles the defender: touching a garrison with state 1 leaves none defending, touching one with
// state 2 makes it the sole defender.
void UITeamInfo::onDefend(const Value& garrison) {
    _host.dispatchEvent(ToolbarEvent::SET_DEFEND_TEAM, Value::map({{"id", garrison["id"]}}));
    // Read before the loop below, which resets the state of the listed records, this one included.
    const bool wasDefending = garrison["state"].asInt() == DEFENDING;
    _host.showSysMessage(_host.getTextWord(wasDefending ? DEFEND_OFF_TEXT : DEFEND_ON_TEXT));
    for (Value other : _list.items()) other.set("state", NOT_DEFENDING);
    if (!wasDefending) Value(garrison).set("state", DEFENDING);
    renderList();
}

void UITeamInfo::onGoHome(const Value& garrison) {
    _host.dispatchEvent(ToolbarEvent::SET_GO_HOME_TEAM, Value::map({{"id", garrison["id"]}}));
    for (std::size_t i = 0; i < _list.size(); ++i) {
        // Matches the very record the button holds, not an equal id, and stops after one removal
        // because the indexes behind it have shifted.
        if (_list.at(i).sameStorage(garrison)) {
            _list.removeAt(i);
            break;
        }
    }
    renderList();
}

void UITeamInfo::openModule(const std::string& moduleName, const Value& extraMsg) {
    _host.dispatchEvent(ToolbarEvent::SHOW_OTHER_EVENT,
                        Value::map({{"moduleName", moduleName}, {"extraMsg", extraMsg}}));
}

// Stops the tick and hides both parts, but keeps the list, rows and heads for the next opening.
// Can be called repeatedly: with _tick empty there is nothing to remove.
void UITeamInfo::hide() {
    if (_tick) {
        if (Game* game = gameOf(_host.getView().getState()))
            game->services().countDownManager().remove(_tick, _life.get());
        _tick = engine::Callback();
    }
    if (_skin) _skin->setVisible(false);
    if (_frame) _frame->setVisible(false);
}

}  // namespace game
