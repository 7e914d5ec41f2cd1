/*
 * Lists the activity tiers with the points each needs and the rewards it gives. The tiers are read
 * from the config once at init and drawn on the first show that finds the list; the renderer then
 * calls back for each row. Since the tiers come from config and not from the player's state, later
 * shows have nothing to redraw.
 */
#include "modules/task/panel/TaskRewardPreviewPanel.h"

#include <string>

#include "component/UiServices.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

void TaskRewardPreviewPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

engine::ListView* TaskRewardPreviewPanel::getListView() {
    GC_PANEL_GUARD(nullptr);
    return _listView;
}

void TaskRewardPreviewPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    _listView = child<engine::ListView>("mainPanel/ListView_1");
    if (_listView) initListView(_listView);
    // The rows are appended in sort id order to a list that is not cleared first, so a second run
    // would double the tiers.
    if (Game* game = gameOf(getView().getState()))
        for (const ConfigRow& row : game->services().configData().getConfigDataBySortId("ActiveRewardConfig"))
            _tiers.push(row.toValue());
}

void TaskRewardPreviewPanel::onShowHandler(const Value& /*data*/) {
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    // The flag is set after the checks above, so a show that found no game or list leaves the
    // drawing to the next one.
    if (_drawn) {
        game->uiServices().utils.jumpToTop(_listView);
        return;
    }
    _drawn = true;
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _tiers, Value(),
                                              take<&TaskRewardPreviewPanel::onRenderItem>(), false, true);
}

// Fills one tier row; the renderer passes the widget at position 1 and the tier at position 2.
void TaskRewardPreviewPanel::onRenderItem(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    const Value tier = args.at(2);
    if (!row || !game) return;
    // If the text cannot be formatted the label is left empty.
    setText(row, "active", framework::formatPrintf(getTextWord(NEED_TEXT), {tier["activeneed"]}).value_or(""));
    const Value groups = framework::StringUtils::jsonDecode(tier["fixreward"].asText());
    for (int slot = 1; slot <= SLOTS; ++slot) {
        engine::Widget* holder = child(row, "icon" + std::to_string(slot));
        if (!holder) continue;
        const std::size_t at = static_cast<std::size_t>(slot - 1);
        // Slot n takes group n - 1, so with two groups slots 3 and 4 get a null entry and are
        // hidden. Unlike in TaskRewardPanel, a group without a reward entry leaves its own slot
        // empty and the later ones keep their places.
        const Value entry = at < groups.size() ? game->services().configData().getRewardConfigById(groups.at(at)) : Value();
        holder->setVisible(!entry.isNull());
        if (entry.isNull()) continue;
        component::UIIconOptions options;
        // Handing over the panel lets the icon open its item tip here; the count also stays on the
        // icon, as no separate label shows it.
        options.panel = this;
        _icons.show(game->uiServices(), holder, holder,
                    Value::map({{"power", entry["power"]}, {"typeid", entry["typeid"]}, {"num", entry["num"]}}),
                    options);
        if (auto* name = child<engine::Text>(holder, "iconName")) {
            name->setString(entry["name"].asText());
            const std::optional<int> quality =
                entry["color"].isNull() ? std::nullopt : std::optional<int>(entry["color"].asInt32());
            name->setTextColor(engine::Color4B(
                framework::ColorUtils::getColorByQuality(quality).value_or(framework::ColorUtils::wordWhiteColor), 255));
        }
    }
}

void TaskRewardPreviewPanel::onClosePanelHandler() { hide(); }

}  // namespace game
