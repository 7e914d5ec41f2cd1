/*
 * Collects a name, a join mode and a payment way, and turns a tap on the create button into one
 * creation request. onShowHandler resets the inputs and recolours the costs from the role's
 * holdings. onCreateTap checks the inputs in turn; resources then go straight to sendCreate, while
 * gold passes through a message box and GoldCheck, whose callback calls sendCreate. The cost table
 * drives both the icons and the amounts.
 */
#include "modules/legionApply/panel/LegionCreatePanel.h"

#include <array>

#include "component/shop/GoldCheck.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legionApply/event/LegionApplyEvent.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

constexpr const char* UP = "mainPanel/upPanel/";

// The order of the boxes matters: the group's index is what goes to the server as joinway or way,
// and 0 is read as nothing chosen.
std::unique_ptr<component::UIRadioGroup> radioPair(engine::CheckBox* first, engine::CheckBox* second) {
    return std::make_unique<component::UIRadioGroup>(std::vector<engine::CheckBox*>{first, second});
}

// The panel of each cost with the attribute it is compared with: gold
// first, then tael, iron, stones, wood and food.
struct Cost {
    // Ends with a slash, as "icon" and "needTxt" are appended to it, giving for gold
    // "mainPanel/upPanel/createPanel/need1Panel/needPanel1/icon".
    const char* panel;
    int attribute;
    int64_t amount;
};

// A further cost needs a row here and, in the layout, a panel at that path holding both nodes.
constexpr std::array<Cost, 6> COSTS{{
    {"createPanel/need1Panel/needPanel1/", P::POWER_gold, LegionCreatePanel::GOLD_COST},
    {"createPanel/need2Panel/needPanel1/", P::POWER_tael, LegionCreatePanel::RESOURCE_COST},
    {"createPanel/need2Panel/needPanel2/", P::POWER_iron, LegionCreatePanel::RESOURCE_COST},
    {"createPanel/need2Panel/needPanel3/", P::POWER_stones, LegionCreatePanel::RESOURCE_COST},
    {"createPanel/need2Panel/needPanel4/", P::POWER_wood, LegionCreatePanel::RESOURCE_COST},
    {"createPanel/need2Panel/needPanel5/", P::POWER_food, LegionCreatePanel::RESOURCE_COST},
}};

std::string iconOf(int attribute) { return "images/resourceIcon/" + std::to_string(attribute) + ".png"; }

}  // namespace

void LegionCreatePanel::finalize() {
    _nameBox = nullptr;
    // The groups were built from plain check box pointers, so they are dropped before the base
    // class finalizes the panel.
    _joinGroup.reset();
    _payGroup.reset();
    BasicPanel::finalize();
}

void LegionCreatePanel::initPanel() {
    BasicPanel::initPanel();
    if (Game* game = gameOf(getView().getState())) {
        // Without a Game there is no name box; onCreateTap then answers as for an empty name. The
        // two radio groups below are made in either case.
        _nameBox = component::ComponentUtils::addEditeBox(game->uiServices(),
                                                          child<engine::Widget>("mainPanel/upPanel/inputPanel"),
                                                          NAME_LENGTH, "", {}, true, NAME_BACKGROUND);
    }
    _joinGroup = radioPair(child<engine::CheckBox>("mainPanel/upPanel/joinPanel/join1Box"),
                           child<engine::CheckBox>("mainPanel/upPanel/joinPanel/join2Box"));
    _payGroup = radioPair(child<engine::CheckBox>("mainPanel/upPanel/createPanel/create1Box"),
                          child<engine::CheckBox>("mainPanel/upPanel/createPanel/create2Box"));
    addTouchEventListener(child<engine::Widget>("mainPanel/downPanel/createBtn"),
                          take<&LegionCreatePanel::onCreateTap>());
    // The icons' atlas is not loaded before this tab: each is shown through the texture store.
    Game* game = gameOf(getView().getState());
    for (const Cost& cost : COSTS) {
        auto* icon = child<engine::ImageView>(std::string(UP) + cost.panel + "icon");
        if (game && icon) game->uiServices().textures.updateImageView(icon, iconOf(cost.attribute));
    }
}

// Starts the tab afresh: empty name, first join mode, and gold as the payment, since index 1
// equals PAY_GOLD. Costs are coloured from what the role holds at this moment.
void LegionCreatePanel::onShowHandler(const Value& /*data*/) {
    if (_nameBox) _nameBox->setText("");
    if (_joinGroup) _joinGroup->setSelectIndex(1);
    if (_payGroup) _payGroup->setSelectIndex(1);
    auto* role = proxy<RoleProxy>();
    for (const Cost& cost : COSTS) {
        const std::string path = std::string(UP) + cost.panel + "needTxt";
        setText(path, framework::StringUtils::formatNumberByK(Value(cost.amount)));
        // Gold is read as a role attribute, the other five as powers of the Resource kind, so the
        // cost's attribute decides which getter applies. Without a role proxy the holding counts
        // as 0 and all costs show as short.
        const int64_t held = !role                           ? 0
                             : cost.attribute == P::POWER_gold ? role->getRoleAttrValue(cost.attribute)
                                                               : role->getRolePowerValue(GamePowerConfig::Resource,
                                                                                         cost.attribute);
        // Holding exactly the cost is enough: 300000 wood against 300000 takes the first colour,
        // 299999 the second.
        const engine::Color3B colour = held >= cost.amount ? framework::ColorUtils::wordColorLight03
                                                           : framework::ColorUtils::wordColorLight04;
        if (auto* label = child<engine::Text>(path)) label->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

void LegionCreatePanel::onCreateTap() {
    GC_PANEL_GUARD();
    // Blanks make a name: only an empty box is refused here, the server judges the rest.
    if (!_nameBox || _nameBox->getText().empty()) {
        showSysMessage(getTextWord(NO_NAME_TEXT));
        return;
    }
    if (_joinGroup->getCurSelectIndex() == 0) {
        showSysMessage(getTextWord(NO_JOIN_TEXT));
        return;
    }
    // The payment comes last, after name and join mode, so a player missing several inputs gets
    // one toast at a time, in that order.
    const int way = _payGroup->getCurSelectIndex();
    if (way == 0) {
        showSysMessage(getTextWord(NO_PAYMENT_TEXT));
        return;
    }
    if (way == PAY_RESOURCES) {
        sendCreate(PAY_RESOURCES);
        return;
    }
    // The gold way sends nothing yet: the request waits for the player's confirmation. A text that
    // can't be formatted gives an empty question instead of stopping the flow.
    showMessageBox(framework::formatPrintf(getTextWord(GOLD_QUESTION_TEXT), {Value(GOLD_COST)}).value_or(""),
                   take<&LegionCreatePanel::onGoldConfirmed>());
}

// Hands GoldCheck the price and the step to run next; the request leaves from callFunc, not from
// this method.
void LegionCreatePanel::onGoldConfirmed() {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(
        *this, Value::map({{"money", GOLD_COST},
                           {"callFunc", engine::Callback::bind(this, [this] { sendCreate(PAY_GOLD); }, "legion creation")}}),
        getParent());
}

// The shared end of both payment ways. The way is passed in because the caller has already
// branched on it, while join mode and name are read from the controls when the request goes out.
void LegionCreatePanel::sendCreate(int way) {
    GC_PANEL_GUARD();
    dispatchEvent(LegionApplyEvent::LEGION_CREATE_REQ,
                  Value::map({{"joinway", _joinGroup->getCurSelectIndex()}, {"way", way}, {"name", _nameBox->getText()}}));
}

}  // namespace game
