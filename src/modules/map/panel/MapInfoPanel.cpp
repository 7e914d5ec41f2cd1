/*
 * Runs the bar over the world map: it shows resources and energy, takes a target coordinate and
 * points the way to the player's own city. The labels xTxt and yTxt are themselves the store of
 * the coordinates: initPanel fills them with the city's tile, the keypad writes into the one that
 * was touched, and the go button reads both back. The map layer drives the arrow through
 * setWayDir, while onRoleInfoUpdateResp redraws the amounts from RoleProxy. Moves on the map go
 * through MapTileActions, and the other buttons open panels or modules.
 */
#include "modules/map/panel/MapInfoPanel.h"

#include <charconv>
#include <cmath>

#include "component/shop/GoldCheck.h"
#include "engine/scene/Director.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/proxy/RoleProxy.h"
#include "modules/map/event/MapEvent.h"
#include "modules/map/panel/MapTileActions.h"

namespace game {

namespace {

using engine::Value;
using engine::Vec2;
namespace P = PlayerPowerDefine;

constexpr const char* MAIN = "mainPanel/";
constexpr double PI = 3.14159265358979323846;
// The frame the arrow runs along, in screen points (its left edge follows the adaptive scale).
constexpr double FRAME_BOTTOM = 160;
constexpr double FRAME_HEIGHT = 650;
constexpr double FRAME_WIDTH_INSET = 80;
// A key widget's name is this prefix followed by its character, such as "numBtn7". Wiring puts the
// name together and onNumKeyTouch cuts it apart, so the two must agree.
constexpr const char* KEY_PREFIX = "numBtn";
constexpr const char* KEYS[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "E"};

double processNow() { return engine::Director::current()->getClock().processorTime(); }

void setBar(const framework::BasicPanel& panel, const std::string& path, double percent) {
    if (auto* bar = panel.child<engine::LoadingBar>(path)) bar->setPercent(percent);
}

// The decimal value of the digits; none for an empty or non-numeric text.
std::optional<int64_t> decimal(const std::string& digits) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use and reports no error for it, so the
    // end is compared too: "12a" parses as 12 but is turned down because one character is left. A
    // number too large for int64_t comes back as an error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> numberOf(const engine::Text* text) {
    return text ? decimal(text->getString()) : std::nullopt;
}

// Where the ray from the frame's centre along d leaves the frame; none for d = 0.
std::optional<Vec2> frameExit(const Vec2& d) {
    // The frame in numbers: at scale 1 and a visible width of 640, left is 50 and width 560, so
    // the frame spans 50 to 610 across and 160 to 810 up, with its centre at (330, 485).
    const double s = framework::NodeUtils::getAdaptiveScale();
    const double left = 100 * s - 50;
    const double width = engine::Director::current()->getVisibleSize().width - FRAME_WIDTH_INSET;
    const Vec2 c{left + width / 2, FRAME_BOTTOM + FRAME_HEIGHT / 2};
    // The top or bottom edge is tried first. In that frame d = (100, 200) meets the top edge at x
    // = 330 + 0.5 * 325 = 492.5, which lies within the width and is the exit. The test for 0
    // guards the division.
    if (d.y != 0) {
        const double edgeY = d.y > 0 ? FRAME_BOTTOM + FRAME_HEIGHT : FRAME_BOTTOM;
        const double x = c.x + d.x / d.y * (edgeY - c.y);
        if (x >= left && x <= left + width) return Vec2{x, edgeY};
    }
    // Reached when the ray passes the top or bottom edge outside the width, or is level. With d =
    // (400, 100) the first try gives x = 1630, so the right edge is used: y = 485 + 0.25 * 280 =
    // 555.
    if (d.x != 0) {
        const double edgeX = d.x > 0 ? left + width : left;
        const double y = c.y + d.y / d.x * (edgeX - c.x);
        if (y >= FRAME_BOTTOM && y <= FRAME_BOTTOM + FRAME_HEIGHT) return Vec2{edgeX, y};
    }
    return std::nullopt;
}

}  // namespace

// Sets the starting state: the own city's tile in the coordinate labels, and the arrow, the
// position bubble and the keypad hidden.
void MapInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTouchEnabled(false);
    setLocalZOrder(BAR_Z);
    if (engine::Node* main = getChildByName("mainPanel")) main->setLocalZOrder(BAR_Z);
    if (auto* role = proxy<RoleProxy>()) {
        const auto [x, y] = role->getWorldTilePos();
        setText("mainPanel/xTxt", std::to_string(x));
        setText("mainPanel/yTxt", std::to_string(y));
    }
    setText("mainPanel/dirImg/lenTxt", "");
    for (const char* hidden : {"mainPanel/dirImg", "mainPanel/posBg", "mainPanel/numBgPanel"}) {
        if (engine::Node* node = getChildByName(hidden)) node->setVisible(false);
    }
    // Starts the arrow's interval, so the first arrow is drawn no sooner than ARROW_GAP after
    // this.
    _lastWayDirTime = processNow();
}

// Wires the touch handlers; a widget absent from the layout is passed over. Both coordinate fields
// share one handler and so do all twelve keys, which therefore look at the sender's name.
void MapInfoPanel::registerEvents() {
    const auto wire = [this](const std::string& path, const engine::Callback& callback) {
        if (auto* widget = child(path)) addTouchEventListener(widget, callback);
    };
    wire("mainPanel/xTouchPanel", take<&MapInfoPanel::onCoordinateTouch>());
    wire("mainPanel/yTouchPanel", take<&MapInfoPanel::onCoordinateTouch>());
    wire("mainPanel/numBgPanel", take<&MapInfoPanel::onNumBgTouch>());
    for (const char* key : KEYS) {
        wire(std::string(MAIN) + "numBgPanel/numInputPanel/" + KEY_PREFIX + key,
             take<&MapInfoPanel::onNumKeyTouch>());
    }
    wire("mainPanel/posBtn", take<&MapInfoPanel::onPosTouch>());
    wire("mainPanel/goBtn", take<&MapInfoPanel::onGoTouch>());
    wire("mainPanel/socialBtn", take<&MapInfoPanel::onSocialTouch>());
    if (auto* search = child("searchBtn")) {
        addTouchEventListener(search, take<&MapInfoPanel::onSearchTouch>());
        storeWidget("searchBtn", search);  // the tutorial's target
    }
    wire("mapBtn", take<&MapInfoPanel::onMiniMapTouch>());
    wire("mainPanel/resPanel/resBtn", take<&MapInfoPanel::onResTouch>());
    wire("mainPanel/resPanel/banditBtn", take<&MapInfoPanel::onBuyCrusadeEnergyTouch>());
}

engine::Text* MapInfoPanel::getPosTxt() {
    GC_PANEL_GUARD(nullptr);
    return child<engine::Text>("mainPanel/posBg/posTxt");
}

// Turns and places the arrow for the city as seen from the given map point, and hides it when the
// city is near or lies exactly at that point.
void MapInfoPanel::setWayDir(const Vec2& centre) {
    GC_PANEL_GUARD();
    const double now = processNow();
    if (_lastWayDirTime && now - *_lastWayDirTime < ARROW_GAP) return;
    // Stamped before the lookups below, so a call that ends early for want of a widget still uses
    // up the interval.
    _lastWayDirTime = now;
    auto* role = proxy<RoleProxy>();
    engine::Node* main = getChildByName("mainPanel");
    engine::Node* arrow = getChildByName("mainPanel/dirImg");
    engine::Node* len = getChildByName("mainPanel/dirImg/lenTxt");
    if (!role || !main || !arrow || !len) return;
    const auto [cityX, cityY] = role->getWorldTilePos();
    // Both points are in the map's screen units, so d leads from the centre of the view to the
    // city and its length is the distance shown.
    const Vec2 d = MapDef::worldTileToScreen(static_cast<double>(cityX), static_cast<double>(cityY)) - centre;
    const double angle = std::atan2(d.y, d.x) * 180 / PI;
    // The rotation is the negated angle. For d = (-600, 0) the angle is 180 and the rotation -180,
    // and at a distance of 600 the arrow is shown; d = (300, 300) gives -45, but its distance of
    // 424 is not above 500, so the arrow stays hidden.
    arrow->setRotation(-angle);
    const std::optional<Vec2> exit = frameExit(d);
    if (!exit) {
        arrow->setVisible(false);
        return;
    }
    // The exit is in screen points, while the arrow is placed in the space of mainPanel.
    arrow->setPosition(main->convertToNodeSpace(*exit));
    const double distance = std::floor(std::hypot(d.x, d.y));
    const bool far = distance > ARROW_MIN_DISTANCE;
    if (far) {
        setText("mainPanel/dirImg/lenTxt",
                framework::formatPrintf(getTextWord(DISTANCE_TEXT), {Value(static_cast<int64_t>(distance))})
                    .value_or(""));
    }
    arrow->setVisible(far);
    len->setVisible(far);
    // The label is a child of the arrow and turns with it. When the arrow points to the left half
    // the text would stand on its head, so it gets another half turn. atan2 keeps the angle within
    // -180 to 180, so this one range is enough.
    const bool upright = -angle > -90 && -angle < 90;
    // The rotation is touched only when the side changes; _lenTxtUpright must therefore match the
    // label's actual rotation.
    if (upright != _lenTxtUpright) {
        _lenTxtUpright = upright;
        len->setRotation(upright ? 0 : 180);
    }
}

void MapInfoPanel::onRoleInfoUpdateResp() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    if (!role) return;
    const auto [summary, pairs] = role->getResDataAndConf();
    // Bounded by both the pairs and the slots of the layout. With fewer pairs than slots the
    // remaining slots keep what they showed.
    for (std::size_t i = 0; i < pairs.size() && i < RESOURCE_SLOTS; ++i) {
        const std::string slot = "mainPanel/resPanel/res" + std::to_string(i + 1);
        const std::string amountKey = std::to_string(pairs[i].amountId);
        setText(slot + "/number", framework::StringUtils::formatNumberByK3(summary[amountKey]));
        // The bar's percentage sits in the same summary under the amount's key with the slot
        // number appended: an amountId of 201 in the first slot has its amount under "201" and its
        // percentage under "2011".
        setBar(*this, slot + "/barBG/bar", summary[amountKey + std::to_string(i + 1)].asReal());
    }
    const int64_t energy = role->getRoleAttrValue(P::POWER_crusadeEnergy);
    if (auto* current = child<engine::Text>("mainPanel/resPanel/res6/curNumber")) {
        current->setString(std::to_string(energy));
        current->setTextColor(engine::Color4B(energy > 0 ? framework::ColorUtils::wordGreenColor
                                                         : framework::ColorUtils::wordRedColor,
                                              255));
    }
    setText("mainPanel/resPanel/res6/maxNumber", "/" + std::to_string(CRUSADE_ENERGY_MAX));
    // Only the bar is held to 0 to 10, the label shows the energy as it is: 12 reads "12" over a
    // full bar, and 3 fills it to 30. The cast to double keeps the division from dropping the
    // fraction.
    setBar(*this, "mainPanel/resPanel/res6/barBG/bar",
           static_cast<double>(std::min<int64_t>(std::max<int64_t>(energy, 0), CRUSADE_ENERGY_MAX)) /
               CRUSADE_ENERGY_MAX * 100.0);
}

void MapInfoPanel::isShowRechargeUI(const Value& record) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, record, getParent());
}

// Picks the label to edit by the name of the touched field and moves the keypad to that field's
// side.
void MapInfoPanel::onCoordinateTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const bool isX = sender->getName() == "xTouchPanel";
    openKeypad(child<engine::Text>(isX ? "mainPanel/xTxt" : "mainPanel/yTxt"),
               isX ? KEYPAD_X_FOR_X : KEYPAD_X_FOR_Y);
}

void MapInfoPanel::openKeypad(engine::Text* target, double keypadX) {
    GC_PANEL_GUARD();
    engine::Node* cover = getChildByName("mainPanel/numBgPanel");
    engine::Node* keypad = getChildByName("mainPanel/numBgPanel/numInputPanel");
    if (!cover || !keypad || !target) return;
    cover->setVisible(true);
    keypad->setPositionX(keypadX);
    // A borrowed pointer to the label, held only while the keypad is open; closeKeypad resets it.
    _keypadTarget = target;
    // The label keeps its old number for now, but typing starts from nothing: on a label of 120
    // the first key 5 gives 5, not 1205.
    _typed.clear();
    _lastTyped.clear();
}

// Handles the digits, "C" to clear and "E" to finish. It does nothing while no label is being
// edited.
void MapInfoPanel::onNumKeyTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender || !_keypadTarget) return;
    const std::string key = sender->getName().substr(std::string_view(KEY_PREFIX).size());
    if (key == "E") {
        closeKeypad();
        return;
    }
    if (key == "C") {
        // _lastTyped is left alone, so closing the keypad right after a clear can bring the last
        // number back.
        _typed.clear();
        _keypadTarget->setString("");
        return;
    }
    // The digit is appended as text and read again as a number, which drops leading zeros: "0"
    // followed by "5" becomes 5. After 123 a further 4 would make 1234, so the key is ignored and
    // 123 stays.
    const int64_t candidate = decimal(_typed + key).value_or(0);
    if (candidate > MAX_TYPED) return;
    _typed = std::to_string(candidate);
    _lastTyped = _typed;
    _keypadTarget->setString(_typed);
}

void MapInfoPanel::onNumBgTouch() {
    GC_PANEL_GUARD();
    closeKeypad();
}

// Ends the entry for both ways out, the "E" key and a touch on the area behind the keypad.
void MapInfoPanel::closeKeypad() {
    GC_PANEL_GUARD();
    if (engine::Node* cover = getChildByName("mainPanel/numBgPanel")) cover->setVisible(false);
    // Has to run before the fields below are reset. After typing 45 and clearing, the label is
    // empty and gets 45 back.
    if (_keypadTarget && _keypadTarget->getString().empty()) _keypadTarget->setString(_lastTyped);
    _keypadTarget = nullptr;
    _typed.clear();
    _lastTyped.clear();
}

// Moves the map to the own city and leaves the coordinate labels as they are.
void MapInfoPanel::onPosTouch() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    MapTileActions* map = MapTileActions::of(*this);
    if (!role || !map) return;
    const auto [x, y] = role->getWorldTilePos();
    map->gotoTileXY(x, y);
}

// Reads both labels and moves the map there. Tile 599 is the last one accepted on either axis; 600
// brings the message instead.
void MapInfoPanel::onGoTouch() {
    GC_PANEL_GUARD();
    const std::optional<int64_t> x = numberOf(child<engine::Text>("mainPanel/xTxt"));
    const std::optional<int64_t> y = numberOf(child<engine::Text>("mainPanel/yTxt"));
    // The keypad takes up to 999; a tile off the map is refused here, never sent.
    if ((x && *x > LAST_TILE) || (y && *y > LAST_TILE)) {
        showSysMessage(getTextWord(OUTSIDE_MAP_TEXT));
        return;
    }
    if (MapTileActions* map = MapTileActions::of(*this)) map->gotoTileXY(x, y);
}

// Opens nothing itself: the event asks for the friend module and names the panel to show in it.
void MapInfoPanel::onSocialTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(MapEvent::SHOW_OTHER_EVENT,
                  Value::map({{"moduleName", std::string(ModuleName::FriendModule)},
                              {"extraMsg", Value::map({{"panelName", "CollectionPanel"}})}}));
}

void MapInfoPanel::onSearchTouch() {
    GC_PANEL_GUARD();
    if (framework::BasicPanel* search = getPanel("MapSearchPanel")) search->show();
}

// Works as a switch: the same button opens the mini map and closes it again.
void MapInfoPanel::onMiniMapTouch() {
    GC_PANEL_GUARD();
    framework::BasicPanel* mini = getPanel("MiniMapPanel");
    if (!mini) return;
    if (mini->isVisible()) {
        mini->hide();
    } else {
        mini->show();
    }
}

void MapInfoPanel::onResTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->moduleJumpManager().jump(std::string(ModuleName::WarehouseModule));
}

void MapInfoPanel::onBuyCrusadeEnergyTouch() {
    GC_PANEL_GUARD();
    if (auto* role = proxy<RoleProxy>()) role->getBuyCrusadeEnergyBox(this);
}

}  // namespace game
