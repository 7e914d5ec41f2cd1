/*
 * Fills a sliding panel with three tabbed lists: the player's own marches, incoming attacks and
 * the garrisons stationed with him. Showing the panel slides its body in and runs setTabShow,
 * which rebuilds the lists from the soldier proxy and keeps each row's widget beside its record.
 * After that, update only redraws the stored rows, asking the proxy again for the remaining
 * seconds. Touch handlers get their record back from a property set on the touched widget, then
 * send a request, raise a toolbar event or open another screen through the view. Garrison touches
 * also edit the local list at once and redraw it.
 */
#include "modules/toolbar/panel/QueuePanel.h"

#include <algorithm>

#include "component/CountBadge.h"
#include "component/UiServices.h"
#include "component/team/CollectedLoad.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/ToolbarEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/RoleProxy.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/toolbar/view/ToolbarView.h"

namespace game {

namespace {

using engine::Value;
using framework::BasicPanel;
namespace P = PlayerPowerDefine;

// Root of nearly every child path here; the list models, tabs, lists and the queue button all hang
// under it.
constexpr const char* BODY = "bgPanel/mainPanel";
// Ids for getTextWord. The two speed-up texts form one sentence, with the gold cost set between
// them.
constexpr int IDLE_TEXT = 4035;
constexpr int RECALL_TEXT = 4036;
constexpr int STATIONED_TEXT = 7053;
constexpr int SPEED_UP_TEXT = 7055;
constexpr int SPEED_UP_TAIL_TEXT = 7068;
constexpr int OWN_CITY_TEXT = 7023;
constexpr int DEFENDING_TEXT = 4023;
constexpr int UNDEFEND_TEXT = 4024;
constexpr int DEFEND_OFF_TEXT = 4028;
constexpr int DEFEND_ON_TEXT = 4029;
constexpr int STAYING_TEXT = 4030;
constexpr int ON_THE_WAY_TEXT = 4031;
constexpr int MARCHING_TEXT = 4033;
constexpr int GARRISON_TEXT = 121;
constexpr int BUTTON_FONT_SIZE = 16;
// Heights of a garrison's state label: one for a row without a progress bar, the other for a row
// that shows one.
constexpr double STATE_AT_CITY_Y = 20;
constexpr double STATE_ON_WAY_Y = 45;
constexpr double LABEL_GAP = 10;

// The layout numbers its tabs and their lists with two digits: "tabBtn01", "queueList01".
std::string numbered(const char* stem, int tab) {
    // For tab 1 and the stem "tabBtn" this gives "bgPanel/mainPanel/tabBtn01"; from 10 on no zero
    // is added.
    return std::string(BODY) + "/" + stem + (tab < 10 ? "0" : "") + std::to_string(tab);
}

std::string number(int64_t n) { return std::to_string(n); }

// Ids come as numbers or texts; countdown keys spell them out.
std::string idText(const Value& id) { return id.isText() ? id.asText() : number(id.asInt()); }

// The proxy's list as rows in a repeatable order: by the field, ascending.
std::vector<Value> sortedBy(const Value& list, const char* field) {
    // The sort works on its own vector, so the proxy's list keeps its order.
    std::vector<Value> items = list.items();
    // Stable, so records with equal fields keep the order the proxy gave them and rows don't swap
    // places between rebuilds.
    std::stable_sort(items.begin(), items.end(), [field](const Value& a, const Value& b) {
        return a[field].asInt() < b[field].asInt();
    });
    return items;
}

// Progress of a countdown of `total` seconds with `remain` left; none without a total.
double timeProgress(framework::ZeroDivisors& zero, int64_t total, int64_t remain) {
    // A total of 120 with 30 left gives (120 - 30) / 120 * 100 = 75. The check comes first because
    // the division below needs a total above zero.
    if (!zero.positive(static_cast<double>(total), "totalTime")) return 0;
    return static_cast<double>(total - remain) / static_cast<double>(total) * 100.0;
}

// A row whose layout lacks the bar is passed over without an error.
void setBar(engine::Node* row, const char* name, double percent) {
    if (auto* bar = BasicPanel::child<engine::LoadingBar>(row, name)) bar->setPercent(percent);
}

// Measures the first text as it stands, so call it after both strings are set. With the first at x
// 100, 60 wide and a gap of 10, the second lands at 170.
void placeAfter(engine::Node* row, const char* before, const char* after, double gap) {
    auto* a = BasicPanel::child<engine::Text>(row, before);
    auto* b = BasicPanel::child<engine::Text>(row, after);
    if (a && b) b->setPositionX(a->getPositionX() + a->getMeasuredSize().width + gap);
}

}  // namespace

// The heads were built with this panel and its row nodes, so they are finalized before the base
// class takes the panel down.
void QueuePanel::finalize() {
    clearHeads();
    BasicPanel::finalize();
}

// Each head needs its own finalize before the vector lets go of it; clearing alone would skip that
// step.
void QueuePanel::clearHeads() {
    GC_PANEL_GUARD();
    for (auto& head : _heads) head->finalize();
    _heads.clear();
}

// Wires the fixed widgets once. Without the body or the background it stops early, leaving no dim
// layer and no touch handlers.
void QueuePanel::initPanel() {
    BasicPanel::initPanel();
    engine::Node* body = getChildByName(BODY);
    engine::Node* bg = getChildByName("bgPanel");
    engine::Node* bottom = getChildByName("bottomPanel");
    if (!body || !bg) return;
    // Leans against the adaptive scale: at 0.8 the background is scaled by 1.2, at 1 it stays as
    // it is. The slide distance in onShowHandler uses the same factor.
    bg->setScale(2 - framework::NodeUtils::getAdaptiveScale());
    if (bottom) body->setPositionY(bottom->getContentSize().height);
    // Must be read after the body has been raised above the bottom panel, since onClose puts the
    // body back exactly here.
    _restPosition = body->getPosition();
    if (auto* arrow = dynamic_cast<engine::Widget*>(
            getChildByName(std::string(BODY) + "/queueBtnBg/queueBtn")))
        addTouchEventListener(arrow, take<&QueuePanel::onClose>());
    // A dark square centred on the body, which catches touches beside the panel and closes it. As
    // a child of the body it slides along, and the z order of -1 keeps it behind the body's other
    // content.
    auto dim = engine::Layout::create();
    dim->setName("dimLayer");
    dim->setContentSize({DIM_SIZE, DIM_SIZE});
    dim->setAnchorPoint({0.5, 0.5});
    dim->setPosition(body->getContentSize().width / 2, body->getContentSize().height / 2);
    dim->setBackGroundColorType(engine::BackGroundColorType::Solid);
    dim->setBackGroundColor({0, 0, 0});
    dim->setBackGroundColorOpacity(DIM_OPACITY);
    dim->setTouchEnabled(true);
    dim->setLocalZOrder(-1);
    body->addChild(dim);
    addTouchEventListener(dim.get(), take<&QueuePanel::onClose>());
    for (int tab = 1; tab <= TAB_COUNT; ++tab) {
        if (auto* button = dynamic_cast<engine::Widget*>(getChildByName(numbered("tabBtn", tab)))) {
            // onChangeTab is shared by all the tab buttons and tells them apart by this number.
            button->setProperty("tab", tab);
            addTouchEventListener(button, take<&QueuePanel::onChangeTab>());
        }
    }
    if (auto* defense = dynamic_cast<engine::Widget*>(
            getChildByName(std::string(BODY) + "/checkTeamPanel/defenseBtn")))
        addTouchEventListener(defense, take<&QueuePanel::onDefenseBtnTouch>());
    if (auto* check = dynamic_cast<engine::Widget*>(
            getChildByName(std::string(BODY) + "/checkTeamPanel/checkBtn")))
        addTouchEventListener(check, take<&QueuePanel::onCheckBtnTouch>());
    // Brings lists, buttons and the check panel into line with the current tab before the first
    // show.
    selectTab(_changeIndex);
}

// Slides the body left by its on-screen width: with a width of 500 and a scale of 0.8 that is 500
// * 0.8 * 1.2 = 480. The move is relative, so it relies on the body starting from its rest
// position, which onClose restores. The swallow is set for the length of the slide.
void QueuePanel::onShowHandler(const Value& /*data*/) {
    engine::Node* body = getChildByName(BODY);
    if (!body) return;
    const double s = framework::NodeUtils::getAdaptiveScale();
    framework::NodeUtils::addSwallow();
    // Held weakly because the callback runs only after the slide, when the node may be gone.
    engine::WeakRef<engine::Node> arrow(getChildByName(std::string(BODY) + "/queueBtnBg/queueBtn"));
    body->runAction(engine::Sequence::create(
        engine::MoveBy::create(SLIDE_SECONDS, {-body->getContentSize().width * s * (2 - s), 0}),
        engine::CallFunc::create(engine::Callback::bind(
            this,
            [arrow] {
                // Mirrors the arrow once the panel is out; onClose turns it back.
                if (engine::Node* a = arrow.get()) a->setScaleX(-1);
                framework::NodeUtils::removeSwallow();
            },
            "queueSlideEnd"))));
    // Doesn't wait for the slide, so the rows are already filled while the body moves in.
    setTabShow();
}

// Also serves a close in mid-slide. Stopping the actions means the slide's end callback won't run,
// so the swallow and the arrow have to be reset here as well. The actions are stopped before the
// position is set, or a running move would carry the body off again.
void QueuePanel::onClose() {
    GC_PANEL_GUARD();
    hide();
    if (engine::Node* body = getChildByName(BODY)) {
        body->stopAllActions();
        body->setPosition(_restPosition);
    }
    if (engine::Node* arrow = getChildByName(std::string(BODY) + "/queueBtnBg/queueBtn"))
        arrow->setScaleX(1);
    framework::NodeUtils::removeSwallow();
    if (ToolbarPanel* toolbar = static_cast<ToolbarView&>(getView()).getToolbarPanel())
        toolbar->showFlagQueueBtn();
}

// Packs name and message into the open record the view expects; handlers here use it instead of
// opening a screen themselves.
void QueuePanel::openModule(const std::string& moduleName, const Value& extraMsg) {
    GC_PANEL_GUARD();
    static_cast<ToolbarView&>(getView()).showOtherModule(
        Value::map({{"moduleName", moduleName}, {"extraMsg", extraMsg}}));
}

// Full rebuild of all three lists, whichever tab is showing. The heads are cleared once up front,
// because setAttack and setHelp both append to the same vector; clearing between them would drop
// the attackers' heads.
void QueuePanel::setTabShow() {
    GC_PANEL_GUARD();
    setQueueWorkCount();
    clearHeads();
    setMarch();
    setAttack();
    auto* soldier = proxy<SoldierAccess>();
    // Kept as a member, unlike the other two lists, because the defend and go-home touches change
    // it and redraw from it without asking the proxy again.
    _helpList =
        Value::listOf(sortedBy(soldier ? soldier->getBeStationInfo() : Value::list(), "id"));
    setHelp();
    // setAttack leaves bars and times empty; this first pass fills them without waiting for the
    // next tick.
    update(0);
}

// Without a soldier proxy the count is 0, and the badge is hidden.
void QueuePanel::setQueueWorkCount() {
    GC_PANEL_GUARD();
    auto* soldier = proxy<SoldierAccess>();
    const int64_t count = soldier ? soldier->getQueueWorkCount() : 0;
    const std::string dot = std::string(BODY) + "/queueBtnBg/redDot";
    if (engine::Node* badge = getChildByName(dot)) badge->setVisible(count > 0);
    if (auto* text = dynamic_cast<engine::Text*>(getChildByName(dot + "/workCountTxt")))
        text->setString(component::badgeCountText(count, "queue count"));
}

// Clones a model from the body into the tab's list. The clone is made visible explicitly, so the
// model itself may stay hidden. An empty result means the model or the list is absent, and callers
// then stop building.
engine::RefPtr<engine::Widget> QueuePanel::newRow(const std::string& model, int tab) {
    GC_PANEL_GUARD(engine::RefPtr<engine::Widget>());
    auto* source = dynamic_cast<engine::Widget*>(getChildByName(std::string(BODY) + "/" + model));
    auto* list = dynamic_cast<engine::ListView*>(getChildByName(numbered("queueList", tab)));
    if (!source || !list) return {};
    engine::RefPtr<engine::Widget> row = source->clone();
    row->setVisible(true);
    list->pushBackCustomItem(row);
    return row;
}

// Fills the count's two texts: 2 of 5 gives "2" and "/5)", while a maximum of 0 means no limit is
// shown and gives "2" and ")". The second text is placed before the third, whose position depends
// on it.
void QueuePanel::setTabTitle(int tab, int64_t count, int64_t maximum) {
    GC_PANEL_GUARD();
    engine::Node* button = getChildByName(numbered("tabBtn", tab));
    if (!button) return;
    setText(button, "btnTxt02", number(count));
    setText(button, "btnTxt03", maximum > 0 ? "/" + number(maximum) + ")" : ")");
    placeAfter(button, "btnTxt01", "btnTxt02", 1);
    placeAfter(button, "btnTxt02", "btnTxt03", 1);
}

// Builds one row per march, then idle rows for free slots, then one row advertising a further slot
// if a higher VIP level grants more. With 3 slots, a top of 6 and 2 teams out, that makes 4 rows:
// two marches, one idle, one tip.
void QueuePanel::setMarch() {
    GC_PANEL_GUARD();
    auto* soldier = proxy<SoldierAccess>();
    auto* role = proxy<RoleProxy>();
    auto* list =
        dynamic_cast<engine::ListView*>(getChildByName(std::string(BODY) + "/queueList01"));
    if (!list) return;
    list->removeAllItems();
    _marchRows.clear();
    ConfigDataManager& config = getView().services()->configData();
    _vipLevel = role ? role->getRoleAttrValue(P::POWER_vipLevel) : 0;
    // Config ids run one ahead of the VIP level, so level 0 reads the row with id 1.
    _troopCount = config.getConfigById("VipDataConfig", Value(_vipLevel + 1)).getInt("troopCount");
    const std::vector<ConfigRow> vipRows = config.getConfigDataBySortId("VipDataConfig");
    // The last row in id order is taken as the highest slot count; with an empty table the current
    // count stands in, so no tip row appears.
    _maxCount = vipRows.empty() ? _troopCount : vipRows.back().getInt("troopCount");
    const std::vector<Value> teams =
        sortedBy(soldier ? soldier->getSelfTaskTeamInfo() : Value::list(), "id");
    _trueMarchCount = static_cast<int64_t>(teams.size());
    const int64_t wanted = _troopCount < _maxCount ? _troopCount + 1 : _troopCount;
    // More teams than slots still each get a row: 5 teams with 3 slots give max(4, 5) = 5.
    const int64_t rows = std::max(wanted, _trueMarchCount);
    for (int64_t i = 1; i <= rows; ++i) {
        engine::RefPtr<engine::Widget> row = newRow("marchItem", 1);
        if (!row) return;
        engine::Node* item = row->getChildByName("itemPanel");
        engine::Node* tip = row->getChildByName("tipPanel");
        // Tested before the slot limit, so a team beyond the limit is drawn as a march and not as
        // a tip.
        if (i <= _trueMarchCount) {
            const Value& team = teams[static_cast<std::size_t>(i - 1)];
            if (item) item->setVisible(true);
            if (tip) tip->setVisible(false);
            setText(row.get(), "idleTxt", "");
            Row drawn{row, team};
            // Keyed by team id; update walks this map to redraw the rows.
            _marchRows[team["id"].asInt()] = drawn;
            drawMarchRow(drawn);
            if (auto* body = dynamic_cast<engine::Widget*>(item)) {
                // Row and button each carry the record, since they have different handlers and
                // each reads only its own sender.
                body->setProperty("record", team);
                addTouchEventListener(body, take<&QueuePanel::onMarchRowTouch>());
            }
            if (auto* go = child<engine::Widget>(item, "gotoBtn")) {
                go->setProperty("record", team);
                addTouchEventListener(go, take<&QueuePanel::onGotoTouch>());
            }
        } else if (i > _troopCount) {
            if (item) item->setVisible(false);
            if (tip) tip->setVisible(true);
            setText(row.get(), "idleTxt", "");
            int64_t next = _vipLevel + 1;
            // Here the index into the sorted rows is itself the VIP level. With slot counts 2, 2,
            // 3 and level 0, index 1 offers nothing new and index 2 does, so the tip reads "VIP2".
            // If no row offers more, the next level is shown.
            for (std::size_t v = static_cast<std::size_t>(_vipLevel + 1); v < vipRows.size(); ++v) {
                if (vipRows[v].getInt("troopCount") > _troopCount) {
                    next = static_cast<int64_t>(v);
                    break;
                }
            }
            setText(tip, "vipTxt", "VIP" + number(next));
            if (auto* recharge = child<engine::Widget>(tip, "rechargeBtn"))
                addTouchEventListener(recharge, take<&QueuePanel::onRechargeTouch>());
        } else {
            if (item) item->setVisible(false);
            if (tip) tip->setVisible(false);
            setText(row.get(), "idleTxt", getTextWord(IDLE_TEXT));
        }
    }
    setTabTitle(1, _trueMarchCount, _troopCount);
}

// Seconds left for a march or a garrison, as both use the "teamTask" keys. It is never negative,
// and 0 also covers a missing proxy, so callers can read 0 as arrived.
int64_t QueuePanel::teamRemain(const Value& team) {
    GC_PANEL_GUARD(0);
    framework::BasicProxy* soldier = getProxy(std::string(GameProxys::Soldier));
    return soldier ? std::max<int64_t>(0, soldier->getRemainTime("teamTask" + idText(team["id"])))
                   : 0;
}

// Runs at build time and again on every update, working from the stored record and a fresh
// remaining time. Type 3 shows the load gathered, type 5 a fixed text with an empty bar, and other
// types a countdown.
void QueuePanel::drawMarchRow(const Row& row) {
    GC_PANEL_GUARD();
    engine::Node* item = row.widget->getChildByName("itemPanel");
    const Value& team = row.record;
    const int64_t type = team["type"].asInt();
    const int64_t r = teamRemain(team);
    Game* game = gameOf(getView().getState());
    if (!item || !game) return;
    auto& textures = game->uiServices().textures;
    if (auto* icon = child<engine::ImageView>(item, "iconImg")) {
        // Type 4 borrows the picture of type 1.
        textures.updateImageView(icon,
                                 "images/team/daily_" + number(type == 4 ? 1 : type) + ".png");
        icon->setScale(1.3);
    }
    setText(item, "nameTxt", team["name"].asText());
    setText(item, "levelTxt", "Lv:" + number(team["level"].asInt()));
    placeAfter(item, "nameTxt", "levelTxt", LABEL_GAP);
    setText(item, "posTxt",
            "(" + number(team["x"].asInt()) + "," + number(team["y"].asInt()) + ")");
    auto* go = child<engine::Button>(item, "gotoBtn");
    if (type == 3) {
        const int64_t load = team["load"].asInt();
        // The amount gathered is worked out from the remaining time, so it moves with each redraw.
        // 500 of 2000 sets the bar to 25; a load that isn't positive leaves it at 0.
        const int64_t collected = collectedLoad(team, r);
        setBar(item, "proBar",
               _zeroDivisors.positive(static_cast<double>(load), "load")
                   ? static_cast<double>(collected) / static_cast<double>(load) * 100.0
                   : 0);
        setText(item, "proTxt",
                framework::StringUtils::formatNumberByK(Value(collected)) + "/" +
                    framework::StringUtils::formatNumberByK(Value(load)));
    } else if (type == 5) {
        setBar(item, "proBar", 0);
        setText(item, "proTxt", getTextWord(STATIONED_TEXT));
    } else {
        setBar(item, "proBar", timeProgress(_zeroDivisors, team["totalTime"].asInt(), r));
        setText(item, "proTxt",
                framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(r), true));
    }
    if (go) {
        // The same two types that onGotoTouch recalls at once. Both tests have to change together,
        // or the button's colour and title would promise a different action from the one it
        // performs.
        const bool recall = type == 3 || type == 5;
        textures.updateButtonNormal(go, recall ? YELLOW_PATH01 : GREEN_PATH01);
        textures.updateButtonPressed(go, recall ? YELLOW_PATH02 : GREEN_PATH02);
        go->setTitleText(recall ? getTextWord(RECALL_TEXT) : "");
        go->setTitleFontSize(BUTTON_FONT_SIZE);
    }
}

// Builds the rows but leaves their countdowns to drawAttackRow, which update calls.
void QueuePanel::setAttack() {
    GC_PANEL_GUARD();
    auto* soldier = proxy<SoldierAccess>();
    auto* list =
        dynamic_cast<engine::ListView*>(getChildByName(std::string(BODY) + "/queueList02"));
    if (!list) return;
    list->removeAllItems();
    _attackRows.clear();
    const std::vector<Value> attacks =
        sortedBy(soldier ? soldier->getAttactionData() : Value::list(), "key");
    ConfigDataManager& config = getView().services()->configData();
    for (const Value& attack : attacks) {
        engine::RefPtr<engine::Widget> row = newRow("attackItem", 2);
        if (!row) return;
        addHead(row.get(), attack["iconId"].asInt(), false);
        setText(row.get(), "nameTxt", attack["name"].asText());
        setText(row.get(), "levelTxt", "Lv." + number(attack["level"].asInt()));
        placeAfter(row.get(), "nameTxt", "levelTxt", LABEL_GAP);
        // Here the id names the place under attack, not the attack: zero or less is the player's
        // own city, anything above it a resource point looked up in the config.
        const int64_t target = attack["id"].asInt();
        setText(row.get(), "targetTxt",
                target <= 0
                    ? getTextWord(OWN_CITY_TEXT)
                    : config.getConfigById("ResourcePointConfig", Value(target)).getText("name"));
        setText(row.get(), "posTxt",
                "(" + number(attack["x"].asInt()) + "," + number(attack["y"].asInt()) + ")");
        placeAfter(row.get(), "targetTxt", "posTxt", LABEL_GAP);
        _attackRows.push_back(Row{row, attack});
    }
    // A maximum of 0 because attacks have no limit, so the title shows the bare count.
    setTabTitle(2, static_cast<int64_t>(attacks.size()), 0);
}

void QueuePanel::drawAttackRow(const Row& row) {
    GC_PANEL_GUARD();
    framework::BasicProxy* soldier = getProxy(std::string(GameProxys::Soldier));
    // The countdown is found by the attack's key, because its id holds the target and two attacks
    // may share one.
    const int64_t r =
        soldier ? std::max<int64_t>(
                      0, soldier->getRemainTime("teamBeAttactionTask" + idText(row.record["key"])))
                : 0;
    setText(row.widget.get(), "proTxt",
            framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(r), true));
    setBar(row.widget.get(), "proBar",
           timeProgress(_zeroDivisors, row.record["totalTime"].asInt(), r));
}

// Adds a portrait to the row's icon node and keeps it in _heads so that clearHeads can finalize
// it. With a pendant, the icon's number also picks the pendant.
void QueuePanel::addHead(engine::Widget* row, int64_t icon, bool withPendant) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    engine::Node* holder = row ? row->getChildByName("iconImg") : nullptr;
    if (!game || !holder) return;
    Value record =
        Value::map({{"icon", icon}, {"preName1", "headIcon"}, {"preName2", "headPendant"}});
    if (withPendant) {
        record.set("pendant", icon);
        record.set("isCreatButton", true);
    }
    _heads.push_back(engine::make<component::UIHeadImg>(game->uiServices(), holder, record, this));
}

// Draws from _helpList and not from the proxy, so changes made by the defend and go-home touches
// show immediately.
void QueuePanel::setHelp() {
    GC_PANEL_GUARD();
    auto* list =
        dynamic_cast<engine::ListView*>(getChildByName(std::string(BODY) + "/queueList03"));
    if (!list) return;
    list->removeAllItems();
    _helpRows.clear();
    for (const Value& garrison : _helpList.items()) {
        engine::RefPtr<engine::Widget> row = newRow("helpItem", 3);
        if (!row) return;
        addHead(row.get(), garrison["icon"].asInt(), true);
        setText(row.get(), "nameTxt", garrison["name"].asText());
        setText(row.get(), "levelTxt", "Lv." + number(garrison["level"].asInt()));
        placeAfter(row.get(), "nameTxt", "levelTxt", LABEL_GAP);
        for (const char* name : {"btn01", "btn02"}) {
            if (auto* button = child<engine::Widget>(row.get(), name)) {
                button->setProperty("record", garrison);
                // Compared as a std::string so that the characters count; two char pointers would
                // compare addresses.
                addTouchEventListener(button, name == std::string("btn01")
                                                  ? take<&QueuePanel::onDefendTouch>()
                                                  : take<&QueuePanel::onGoHomeTouch>());
            }
        }
        row->setProperty("record", garrison);
        addTouchEventListener(row.get(), take<&QueuePanel::onHelpRowTouch>());
        Row drawn{row, garrison};
        _helpRows.push_back(drawn);
        // Only a fresh row asks for its layout; the ticks pass false.
        drawHelpRow(drawn, true);
    }
    setTabTitle(3, static_cast<int64_t>(_helpList.size()), HELP_MAX_COUNT);
}

// A garrison with no time left has arrived: it shows its state and both buttons. One still
// marching shows bar and countdown and has its buttons hidden, so it can't be set to defend or
// sent home. The label's height and the bar's background are set only when layout is true.
void QueuePanel::drawHelpRow(const Row& row, bool layout) {
    GC_PANEL_GUARD();
    engine::Widget* w = row.widget.get();
    const int64_t r = teamRemain(row.record);
    // State 1 marks the defending garrison; onDefendTouch writes 1 and 2 into the same field.
    const bool defends = row.record["state"].asInt() == 1;
    auto* state = child<engine::Text>(w, "stateTxt");
    if (r <= 0) {
        setText(w, "stateTxt", getTextWord(defends ? DEFENDING_TEXT : STAYING_TEXT));
        if (layout && state) state->setPositionY(STATE_AT_CITY_Y);
        for (const char* name : {"proBar", "proTxt"})
            if (engine::Node* n = w->getChildByName(name)) n->setVisible(false);
        if (layout)
            if (engine::Node* n = w->getChildByName("proBarBg")) n->setVisible(false);
        for (const char* name : {"btn01", "btn02"})
            if (engine::Node* n = w->getChildByName(name)) n->setVisible(true);
    } else {
        setText(w, "stateTxt", getTextWord(MARCHING_TEXT));
        if (layout && state) state->setPositionY(STATE_ON_WAY_Y);
        setBar(w, "proBar", timeProgress(_zeroDivisors, row.record["totalTime"].asInt(), r));
        setText(w, "proTxt",
                framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(r), true));
        for (const char* name : {"proBar", "proTxt"})
            if (engine::Node* n = w->getChildByName(name)) n->setVisible(true);
        if (layout)
            if (engine::Node* n = w->getChildByName("proBarBg")) n->setVisible(true);
        for (const char* name : {"btn01", "btn02"})
            if (engine::Node* n = w->getChildByName(name)) n->setVisible(false);
    }
    if (auto* defend = child<engine::Button>(w, "btn01"))
        defend->setTitleText(getTextWord(defends ? UNDEFEND_TEXT : GARRISON_TEXT));
}

// Redraws the existing rows without adding or removing any. The elapsed time isn't used, as
// remaining times come from the proxy, which is why setTabShow can call it with 0.
void QueuePanel::update(int /*ms*/) {
    GC_PANEL_GUARD();
    for (const auto& [id, row] : _marchRows) drawMarchRow(row);
    for (const Row& row : _attackRows) drawAttackRow(row);
    for (const Row& row : _helpRows) drawHelpRow(row, false);
}

// Tabs count from 1, matching the numbers in the layout's names.
void QueuePanel::selectTab(int tab) {
    GC_PANEL_GUARD();
    _changeIndex = tab;
    Game* game = gameOf(getView().getState());
    for (int i = 1; i <= TAB_COUNT; ++i) {
        if (engine::Node* list = getChildByName(numbered("queueList", i)))
            list->setVisible(i == tab);
        auto* button = dynamic_cast<engine::Button*>(getChildByName(numbered("tabBtn", i)));
        // The list above has already been switched, so a missing button costs only its own look.
        if (!button || !game) continue;
        auto& textures = game->uiServices().textures;
        textures.updateButtonNormal(button, i == tab ? TAB_ON : TAB_OFF);
        textures.updateButtonPressed(button, TAB_ON);
        // The open tab's button ignores touches until another tab is chosen.
        button->setTouchEnabled(i != tab);
    }
    // The team check buttons belong to the attack tab alone.
    if (engine::Node* check = getChildByName(std::string(BODY) + "/checkTeamPanel"))
        check->setVisible(tab == 2);
}

void QueuePanel::onChangeTab(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (sender) selectTab(static_cast<int>(sender->getProperty("tab").asInt(1)));
}

void QueuePanel::onMarchRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (sender) openModule("CheckTeamModule", sender->getProperty("record"));
}

// Types 3 and 5 are recalled straight away. Any other march first asks for confirmation with its
// price.
void QueuePanel::onGotoTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* soldier = proxy<SoldierAccess>();
    if (!sender || !soldier) return;
    const Value team = sender->getProperty("record");
    const int64_t type = team["type"].asInt();
    if (type == 3 || type == 5) {
        soldier->onTriggerNet80004Req(Value::map({{"id", team["id"]}}));
        return;
    }
    // The confirm callback takes no arguments, so team and price wait in members. The price is
    // fixed when the box opens and isn't worked out again on confirming, so the check uses the
    // number the player saw.
    _speedUpTeam = team;
    _speedUpCost = static_cast<int64_t>(
        framework::TimeUtils::getTimeCost(static_cast<double>(teamRemain(team))));
    showMessageBox(
        getTextWord(SPEED_UP_TEXT) + number(_speedUpCost) + getTextWord(SPEED_UP_TAIL_TEXT),
        take<&QueuePanel::onSpeedUpSure>());
}

void QueuePanel::onSpeedUpSure() {
    GC_PANEL_GUARD();
    auto* soldier = proxy<SoldierAccess>();
    auto* role = proxy<RoleProxy>();
    if (!soldier || !role) return;
    // Having exactly the price is enough: 40 gold covers a cost of 40. Below that, no request is
    // sent.
    if (role->getRoleAttrValue(P::POWER_gold) < _speedUpCost) {
        // The recharge prompt belongs to the shop; its screen stands in for it.
        openModule(std::string(ModuleName::RechargeModule));
        return;
    }
    // The same request as a recall, carrying just the team's id.
    soldier->onTriggerNet80004Req(Value::map({{"id", _speedUpTeam["id"]}}));
}

// Goes through the jump manager directly, not through the view's open record as openModule does.
void QueuePanel::onRechargeTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->moduleJumpManager().jump(std::string(ModuleName::RechargeModule));
}

void QueuePanel::onDefenseBtnTouch() {
    GC_PANEL_GUARD();
    openModule(std::string(ModuleName::TeamModule));
}

// Opens the same screen as the defense button; the extra message is what sets the two apart.
void QueuePanel::onCheckBtnTouch() {
    GC_PANEL_GUARD();
    openModule(std::string(ModuleName::TeamModule), Value("workTarget"));
}

void QueuePanel::onHelpRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value garrison = sender->getProperty("record");
    // A garrison still marching gets a notice in place of the team screen.
    if (teamRemain(garrison) > 0) {
        showSysMessage(getTextWord(ON_THE_WAY_TEXT));
        return;
    }
    openModule("CheckTeamModule", garrison);
}

// Sends the choice, then mirrors it locally without waiting for a reply. At most one garrison
// defends: states 1, 2, 2 become 2, 1, 2 after a touch on the second, and 2, 2, 2 after a touch on
// the first, which switches defending off.
void QueuePanel::onDefendTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value garrison = sender->getProperty("record");
    dispatchEvent(ToolbarEvent::SET_DEFEND_TEAM, Value::map({{"id", garrison["id"]}}));
    // Read before the loop below, which resets every record's state, the touched one included.
    const bool wasDefending = garrison["state"].asInt() == 1;
    showSysMessage(getTextWord(wasDefending ? DEFEND_OFF_TEXT : DEFEND_ON_TEXT));
    for (const Value& other : _helpList.items()) {
        // Writing through a copy relies on copies of a Value sharing one record; that is how the
        // change reaches _helpList.
        Value handle = other;
        handle.set("state", 2);
    }
    if (!wasDefending) {
        Value handle = garrison;
        handle.set("state", 1);
    }
    // Rebuilds the rows, so button titles and state texts follow the new states.
    setHelp();
}

// Raises the event, then drops the garrison from the local list, so the row and the tab's count
// change at once.
void QueuePanel::onGoHomeTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value garrison = sender->getProperty("record");
    dispatchEvent(ToolbarEvent::SET_GO_HOME_TEAM, Value::map({{"id", garrison["id"]}}));
    for (std::size_t i = 0; i < _helpList.size(); ++i) {
        // Matches the very record the button carried, not an equal id. The loop ends right after
        // the removal, since the later indexes have shifted.
        if (_helpList[i].sameStorage(garrison)) {
            _helpList.removeAt(i);
            break;
        }
    }
    setHelp();
}

}  // namespace game
