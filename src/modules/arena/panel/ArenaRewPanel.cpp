/*
 * Fills the popup from config and keeps its claim button in step with the arena record. initPanel
 * lists the reward rows through renderRewardRow, while updateBtnStatus draws the rank and the
 * button from a record, either the store's on showing or one handed in from outside. A press only
 * dispatches GET_REWRED_REQ; the button changes when onRewardClaimed or a later record arrives.
 * The icons made for the rows are held here until finalize.
 */
#include "modules/arena/panel/ArenaRewPanel.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/ArenaProxy.h"
#include "modules/arena/event/ArenaEvent.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

// Enabled and bright are set together so that a disabled button also looks disabled; a layout
// without the button is left alone.
void setClaimButton(framework::BasicPanel& panel, bool enabled, int caption) {
    auto* button = panel.child<engine::Button>("downPanel/getRewBtn");
    if (!button) return;
    button->setEnabled(enabled);
    button->setBright(enabled);
    button->setTitleText(panel.getTextWord(caption));
}

}  // namespace

void ArenaRewPanel::finalize() {
    // The icons are finalized before the base class, and clearing the list drops the panel's
    // references to them.
    for (auto& icon : _icons) icon->finalize();
    _icons.clear();
    BasicPanel::finalize();
}

void ArenaRewPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
    // The button starts disabled, so nothing can be claimed until a record with lastReward 1 is
    // drawn.
    setClaimButton(*this, false, CLAIM_TEXT);
    addTouchEventListener(child("downPanel/getRewBtn"), take<&ArenaRewPanel::onGetRewBtn>());
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("ListView_4");
    if (!game || !list) return;
    Value rows = Value::list();
    const ConfigTable& table = game->services().configData().getConfigData("ArenaRewardConfig");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConfigRow row = table.row(i);
        rows.push(Value::map({{"info", row.getText("info")}, {"fixreward", row.getText("fixreward")}}));
    }
    component::ComponentUtils::renderListView(game->uiServices(), list, rows, Value(),
                                              take<&ArenaRewPanel::renderRewardRow>());
}

// Draws one list row: argument 1 is the row widget and 2 the map pushed by initPanel, whose
// fixreward is JSON text parsed here.
void ArenaRewPanel::renderRewardRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    setText(row, "Label_7", record["info"].asText());
    const Value groups = engine::parseJson(record["fixreward"].asText());
    ConfigDataManager& config = game->services().configData();
    for (int slot = 1; slot <= ICON_SLOTS; ++slot) {
        engine::Widget* holder = child(row, "team" + std::to_string(slot));
        if (!holder) continue;
        // Slots count from 1 and groups from 0, so slot 2 fills team2 from group 1; a slot whose
        // reward is not a map is hidden.
        const Value reward = config.getRewardConfigById(groups.at(static_cast<std::size_t>(slot - 1)));
        holder->setVisible(reward.isMap());
        if (!reward.isMap()) continue;
        component::UIIconOptions options;
        options.panel = this;
        options.showName = true;
        auto icon = engine::make<component::UIIcon>(
            game->uiServices(), holder,
            Value::map({{"power", reward["power"]}, {"typeid", reward["typeid"]}, {"num", reward["num"]}}),
            options);
        const engine::Size size = holder->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        _icons.push_back(icon);
    }
}

void ArenaRewPanel::onShowHandler(const Value& /*data*/) {
    auto* arena = proxy<ArenaProxy>();
    if (arena && arena->getAllInfos().isMap()) updateBtnStatus(arena->getAllInfos());
}

void ArenaRewPanel::updateBtnStatus(const Value& record) {
    GC_PANEL_GUARD();
    const int64_t rank = record["lasttimes"].asInt();
    if (auto* label = child<engine::Text>("downPanel/count")) {
        label->setString(rank < 1 ? getTextWord(NO_RANK_TEXT) : std::to_string(rank));
        const engine::Color3B c = rank < 1 ? ColorUtils::wordColorDark04 : ColorUtils::wordColorDark03;
        label->setTextColor({c.r, c.g, c.b, 255});
    }
    const int64_t state = record["lastReward"].asInt();
    // State 1 gives an enabled claim button, 2 a disabled one reading claimed, and any other
    // value, such as 0, a disabled one still reading claim.
    setClaimButton(*this, state == 1, state == 2 ? CLAIMED_TEXT : CLAIM_TEXT);
}

void ArenaRewPanel::onRewardClaimed() {
    GC_PANEL_GUARD();
    setClaimButton(*this, false, CLAIMED_TEXT);
}

void ArenaRewPanel::onGetRewBtn() {
    GC_PANEL_GUARD();
    dispatchEvent(ArenaEvent::GET_REWRED_REQ);
}

}  // namespace game
