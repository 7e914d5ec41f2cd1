/*
 * Fills a pop-up panel from one subject record and shows it. updateBuilding empties the
 * requirement list and picks a branch by the fixed mode; the branch pushes its requirements as
 * {power, typeid, num} records, and showCommon writes the title, time and icon and hands the
 * records to the list view, which calls renderNeed back for its rows. Icons and the rich text
 * label are made on first use and then refreshed for later subjects. After finalize the skin and
 * panel pointers are null, which turns updateBuilding, hide and isVisible into no-ops.
 */
#include "modules/mainScene/view/UIBuildingTip.h"

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
using framework::BasicPanel;
namespace G = GamePowerConfig;

namespace {

// One record shape serves both the requirement rows and the headline icon. The headline icon
// passes num 0, since its count is switched off.
Value triple(int64_t power, const Value& typeId, const Value& num) {
    return Value::map({{"power", power}, {"typeid", typeId}, {"num", num}});
}

}  // namespace

UIBuildingTip::UIBuildingTip(Game& game, engine::Node* parent, framework::BasicPanel& host,
                             int mode)
    : _game(game), _host(host), _mode(mode), _life(engine::make<ServiceLife>("UIBuildingTip")) {
    component::UiServices& services = game.uiServices();
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    _skin->setParent(parent);
    _skin->setVisible(false);
    engine::Widget* root = _skin->getRootNode();
    // Without a root the frame and _panel stay null, so updateBuilding returns early and the tip
    // is never shown.
    if (!root) return;
    _frame = std::make_unique<component::UISecLvPanelBg>(
        services, root, engine::Callback(), component::UISecLvPanelBg::Options(), true);
    _frame->setContentHeight(CONTENT_HEIGHT);
    _frame->hideCloseBtn(false);
    // Taps pass through the frame to the layout's root, which hides the tip.
    _frame->setTouchEnabled(false);
    // _panel is a bare pointer into what the frame holds, so it must be cleared whenever the frame
    // goes, as finalize does.
    _panel = _frame->adoptMainPanel(*_skin, PANEL_Z);
    root->setTouchEnabled(true);
    // The callback is bound to _life, not to the tip, while the lambda captures the bare this. The
    // list's row callback in showCommon is bound the same way, and finalize drops _life.
    services.utils.addTouchEventListener(
        root, engine::Callback::bind(
                  _life.get(), [this] { hide(); }, "UIBuildingTip close"));
}

UIBuildingTip::~UIBuildingTip() { finalize(); }

// Runs from the owner's call and again from the destructor; the null _skin makes the second run
// return at once. The icons are finalized before the frame and the skin because they sit in
// widgets of the panel those two hold.
void UIBuildingTip::finalize() {
    if (!_skin) return;
    if (_icon) _icon->finalize();
    _icon = nullptr;
    for (auto& [row, icon] : _rowIcons) icon->finalize();
    _rowIcons.clear();
    if (_frame) _frame->finalize();
    _frame.reset();
    _panel = nullptr;
    _skin->finalize();
    _skin.reset();
    _life = nullptr;
}

engine::Widget* UIBuildingTip::getChildByName(const std::string& path) const {
    return BasicPanel::child(_panel, path);
}

bool UIBuildingTip::isVisible() const { return _skin && _skin->isVisible(); }

void UIBuildingTip::hide() {
    if (_skin) _skin->setVisible(false);
}

// Starts each subject with a new list, so rows of the previous one do not pile up. The order in
// which the branches push is the order of the rows on screen, and the list stays readable through
// getNeeds afterwards.
void UIBuildingTip::updateBuilding(const Value& subject) {
    if (!_panel) return;
    _needs = Value::list();
    if (_mode == SCIENCE_MODE) {
        updateScience(subject);
    } else {
        updateBuildingRow(subject);
    }
}

void UIBuildingTip::updateScience(const Value& subject) {
    const Value science = subject["info"]["configData"];
    const int64_t level = subject["info"]["scienceLv"].asInt();
    const Value need = subject["need"];
    BasicPanel::setText(_panel, "infoTxt", science["desc"].asText());

    ConfigDataManager& config = _game.uiServices().configData;
    // A science at level 4 looks for the row with reqPrestigeLv 5 first and, when there is none,
    // for the one with 4.
    ConfigRow row =
        config.getInfoFindByTwoKey("ScienceLvConfig", "scienceType", science["scienceType"],
                                   "reqPrestigeLv", Value(level + 1));
    if (!row)
        row = config.getInfoFindByTwoKey("ScienceLvConfig", "scienceType", science["scienceType"],
                                         "reqPrestigeLv", Value(level));
    // Has to be pushed before the others, because renderNeed recognises the academy row by index
    // 0. When no config row was found the prestige requirement takes index 0 instead, which is why
    // renderNeed checks the power as well.
    if (row)
        _needs.push(
            triple(G::Building, Value(BuildingTypeConfig::SCIENCE), row.get("reqSCenterLv")));
    _needs.push(
        triple(G::Resource, Value(PlayerPowerDefine::POWER_prestigeLevel), need["reqPrestigeLv"]));
    // Science resources come as [power, typeid, num]; the building rows below use [typeid, num]
    // with the power fixed to Resource.
    for (const Value& resource : need["resource"].items())
        _needs.push(triple(resource[0].asInt(), resource[1], resource[2]));

    // The title carries the present level, not the one being asked for, and becomes empty if
    // formatting fails.
    showCommon(framework::formatPrintf("%s Lv.%d", {science["name"], Value(level)}).value_or(""),
               need["time"].asInt(), triple(G::Other, science["icon"], Value(0)));
}

void UIBuildingTip::updateBuildingRow(const Value& row) {
    if (engine::Widget* info = getChildByName("infoTxt")) {
        // The rich label is created once and takes over the position and parent of infoTxt, which
        // then stays hidden as a placeholder. Later subjects replace just the string.
        if (!_richInfo) {
            _richInfo = component::ComponentUtils::createRichLabel("", 24, Value(), 2);
            _richInfo->setPosition(info->getPosition());
            if (engine::Node* parent = info->getParent()) parent->addChild(_richInfo);
        }
        _richInfo->setString(row["info"]);
        info->setVisible(false);
    }
    // buildingType wins when the row has that key; type is the fallback for rows without it.
    const Value type = row.has("buildingType") ? row["buildingType"] : row["type"];
    const int64_t commandLevel = row["commandlv"].asInt();
    // A command level of 0 or a negative one means no such requirement, so no row is added. When
    // present it comes ahead of the resources.
    if (commandLevel > 0) _needs.push(triple(G::Command, Value(1), Value(commandLevel)));
    // The need column may be JSON text or an already decoded list; both end up as the same list of
    // pairs.
    const Value needs = row["need"].isText()
                            ? framework::StringUtils::jsonDecode(row["need"].asText())
                            : row["need"];
    for (const Value& need : needs.items()) _needs.push(triple(G::Resource, need[0], need[1]));
    showCommon(row["name"].asText(), row["time"].asInt(), triple(G::Building, type, Value(0)));
}

// Shared last step of both modes. It expects _needs to be complete, since the list is rendered
// from it here.
void UIBuildingTip::showCommon(const std::string& title, int64_t seconds, const Value& icon) {
    auto* name = BasicPanel::child<engine::Text>(_panel, "nameTxt");
    if (name) name->setString(title);
    BasicPanel::setText(
        _panel, "timeTxt",
        framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(seconds)));
    engine::Widget* clock = getChildByName("Image_clock");
    if (name && clock) {
        // Measured after the new title was set, so clock and time follow its width. With the name
        // at x 100 and 80 wide, the clock goes to 220 and the time to 260.
        clock->setPositionX(name->getPositionX() + name->getMeasuredSize().width + CLOCK_GAP);
        if (engine::Widget* time = getChildByName("timeTxt"))
            time->setPositionX(clock->getPositionX() + CLOCK_GAP);
    }
    if (!_icon) {
        if (engine::Widget* holder = getChildByName("iconImg")) {
            component::UIIconOptions options;
            options.showCount = false;
            _icon = engine::make<component::UIIcon>(_game.uiServices(), holder, icon, options);
        }
    } else {
        _icon->updateData(icon);
    }
    // The row callback reads its arguments by position: 1 is the row widget, 2 the requirement
    // record, 3 the row's index.
    if (auto* list = BasicPanel::child<engine::ListView>(_panel, "needListView")) {
        component::ComponentUtils::renderListView(
            _game.uiServices(), list, _needs, Value(),
            engine::Callback::bind(
                _life.get(),
                [this](const Value& args) {
                    renderNeed(dynamic_cast<engine::Widget*>(args.at(1).asObject()), args.at(2),
                               static_cast<std::size_t>(args.at(3).asInt()));
                },
                "UIBuildingTip row"),
            false, true);
        // A tap on a row, too, reaches the root.
        list->setTouchEnabled(false);
    }
    // The tip becomes visible after its contents are in place.
    _skin->setVisible(true);
}

// Command requirements are levels and read like "Lv.5"; other amounts go through the short number
// format. renderNeed uses it for both the needed and the owned amount, so the two look alike.
std::string UIBuildingTip::amountText(const Value& need, int64_t amount) const {
    if (need["power"].asInt() == G::Command)
        return framework::formatPrintf("Lv.%d", {Value(amount)}).value_or("");
    return framework::StringUtils::formatNumberByK(Value(amount));
}

// Draws one requirement into a row widget. The icon is looked up by the widget's address, so a
// widget that comes back for another requirement gets its icon updated instead of a second one
// stacked on it.
void UIBuildingTip::renderNeed(engine::Widget* row, const Value& need, std::size_t p) {
    if (!row) return;
    // The icon works on its own copy, apart from the record kept in _needs.
    const Value record = need.clone();
    auto found = _rowIcons.find(row);
    component::UIIcon* icon = nullptr;
    if (found == _rowIcons.end()) {
        engine::Widget* holder = BasicPanel::child<engine::Widget>(row, "iconContainer");
        if (!holder) return;
        component::UIIconOptions options;
        options.showCount = false;
        auto made = engine::make<component::UIIcon>(_game.uiServices(), holder, record, options);
        made->setScale(GlobalConfig::ResIconScale);
        _rowIcons[row] = made;
        icon = made.get();
    } else {
        icon = found->second.get();
        icon->updateData(record);
    }
    const int64_t required = need["num"].asInt();
    BasicPanel::setText(row, "needTxt", amountText(need, required));
    // This row shows a fixed text in place of the icon's name. A building requirement in the
    // building mode, or one at another index, keeps the icon's name.
    const bool academyRow = _mode == SCIENCE_MODE && p == 0 && need["power"].asInt() == G::Building;
    BasicPanel::setText(row, "nameTxt",
                        academyRow ? std::string(TextWords::getTextWord(ACADEMY_NAME).value_or(""))
                                   : icon->getName());

    // Building requirements compare with the highest level owned of that type, the rest with the
    // role's value for the power and type. If the proxy is missing, owned stays 0 and a positive
    // requirement shows as unmet.
    int64_t owned = 0;
    if (need["power"].asInt() == G::Building) {
        auto* store = _host.proxy<BuildingProxy>();
        if (store) owned = store->getBuildingMaxLvByType(need["typeid"].asInt32()).first;
    } else if (auto* role = _host.proxy<RoleProxy>()) {
        owned = role->getRolePowerValue(need["power"].asInt(), need["typeid"].asInt());
    }
    if (auto* have = BasicPanel::child<engine::Text>(row, "haveTxt")) {
        // Reaching the amount exactly counts as met: a command level of 5 against 5 owned gives
        // "√Lv.5".
        const bool met = required <= owned;
        have->setString((met ? "√" : "×") + amountText(need, owned));
        const engine::Color3B colour =
            met ? framework::ColorUtils::wordColorDark03 : framework::ColorUtils::wordColorDark04;
        have->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

}  // namespace game
