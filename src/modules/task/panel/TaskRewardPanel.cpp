/*
 * Shows one quest's details and rewards in a tip that a touch closes. A show takes the quest
 * record with its config row, writes the icon, name and progress, then builds a reward list and
 * deals it out over the fixed slots. The panel is reused between quests, so each show also resets
 * what the previous one may have hidden.
 */
#include "modules/task/panel/TaskRewardPanel.h"

#include <cmath>
#include <string>

#include "component/UiServices.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/RoleAccess.h"
#include "modules/task/panel/TaskRowLook.h"

namespace game {

using engine::Value;

namespace {
// Path prefix of the tip's widgets. fillSlot spells the same prefix out in its own path, so a
// layout change has to be made in both places.
constexpr const char* CONTENT = "Panel_1/Image_2/";
constexpr double SCREEN_W = 640, SCREEN_H = 960;

// The experience a daily quest gives at a commander level for its stars.
int64_t dailyExperience(int64_t level, int64_t star) {
    return static_cast<int64_t>(
        std::floor((500.0 + static_cast<double>(level) * 25) * (1 + 0.2 * static_cast<double>(star))));
}

}  // namespace

void TaskRewardPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void TaskRewardPanel::initPanel() {
    BasicPanel::initPanel();
    setCloseBtnStatus(false);
}

void TaskRewardPanel::onShowHandler(const Value& record) {
    // The full-screen touch layer is added on the first show and kept, since another one per show
    // would pile up layers and listeners. It comes before the record check, so even a show without
    // a quest leaves it in place.
    if (!_closeLayerAdded) {
        _closeLayerAdded = true;
        engine::RefPtr<engine::Layout> layer = engine::Layout::create();
        layer->setContentSize({SCREEN_W, SCREEN_H});
        layer->setLocalZOrder(CLOSE_LAYER_Z);
        layer->setTouchEnabled(true);
        addChild(layer);
        addTouchEventListener(layer.get(), take<&TaskRewardPanel::onClosePanelHandler>());
    }
    const Value conf = record["conf"];
    Game* game = gameOf(getView().getState());
    if (conf.isNull() || !game) {
        hide();
        return;
    }
    const std::string content = CONTENT;
    component::UIIconOptions options;
    options.showCount = false;
    _icons.show(game->uiServices(), child(content + "iconImg"), child(content + "iconImg"),
                Value::map({{"power", GamePowerConfig::Other}, {"typeid", conf["icon"]}, {"num", 0}}),
                options);
    setText(content + "info", conf["name"].asText());
    engine::Widget* progressR = child(content + "progressR");
    TaskRowLook::showProgress(*this, child(content + "progress"), progressR,
                              record["num"].asInt(), conf["finishcond2"].asInt(),
                              conf["stype"].asInt());
    // showProgress has already emptied this label for a three-star quest. The visibility is set
    // both ways because the next quest shown may need the label again.
    if (progressR) progressR->setVisible(conf["stype"].asInt() != TaskRowLook::THREE_STAR_KIND);

    const Value rewards = rewardsOf(record);
    // All slots are visited, not just the filled ones: a slot past the end of the list gets a null
    // entry, which hides what an earlier quest left there. Rewards beyond SLOTS are not shown.
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot - 1);
        fillSlot(slot, at < rewards.size() ? rewards.at(at) : Value());
    }
}

// Collects the rewards in display order. A daily quest's experience goes first and takes one slot,
// which leaves three for the fixed rewards.
Value TaskRewardPanel::rewardsOf(const Value& record) {
    GC_PANEL_GUARD(Value::list());
    Value rewards = Value::list();
    Game* game = gameOf(getView().getState());
    if (!game) return rewards;
    ConfigDataManager& config = game->services().configData();
    if (record["TASKTYPE"].asInt() == DAILY) {
        auto* role = proxy<RoleAccess>();
        // Without the role proxy the level counts as 0, so a quest with no stars would show 500.
        const int64_t level = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0;
        Value exp = config.getConfigByPowerAndID(GamePowerConfig::Resource,
                                                 Value(PlayerPowerDefine::POWER_exp));
        // The config row supplies the name and colour; the power, type id and amount are written
        // over it, since fillSlot reads them from the entry.
        exp.set("power", GamePowerConfig::Resource);
        exp.set("typeid", PlayerPowerDefine::POWER_exp);
        exp.set("num", dailyExperience(level, record["star"].asInt()));
        rewards.push(exp);
    }
    const Value groups = framework::StringUtils::jsonDecode(record["conf"]["fixreward"].asText());
    for (const Value& group : groups.items()) {
        Value entry = config.getRewardConfigById(group);
        // A group id without a reward entry is skipped, so the following rewards move up and leave
        // no gap.
        if (!entry.isNull()) rewards.push(entry);
    }
    return rewards;
}

void TaskRewardPanel::fillSlot(int slot, const Value& entry) {
    GC_PANEL_GUARD();
    const std::string path = std::string("Panel_1/Image_2/Panel_6/icon") + std::to_string(slot);
    engine::Widget* holder = child(path);
    Game* game = gameOf(getView().getState());
    if (!holder || !game) return;
    // Visibility is set before the early return, so a null entry hides its slot and a later reward
    // brings it back.
    holder->setVisible(!entry.isNull());
    if (entry.isNull()) return;
    component::UIIconOptions options;
    options.showCount = false;
    // The icon is drawn without a count, because the amount goes into the iconValue label below.
    _icons.show(game->uiServices(), holder, holder,
                Value::map({{"power", entry["power"]}, {"typeid", entry["typeid"]}, {"num", 0}}),
                options);
    auto* name = child<engine::Text>(holder, "iconName");
    if (name) {
        name->setString(entry["name"].asText());
        // An entry without a colour, or with a quality that has no colour of its own, gets a white
        // name.
        const std::optional<int> quality =
            entry["color"].isNull() ? std::nullopt : std::optional<int>(entry["color"].asInt32());
        const engine::Color3B colour = framework::ColorUtils::getColorByQuality(quality).value_or(
            framework::ColorUtils::wordWhiteColor);
        name->setTextColor(engine::Color4B(colour, 255));
    }
    setText(holder, "iconValue", "+" + std::to_string(entry["num"].asInt()));
}

void TaskRewardPanel::onClosePanelHandler() { hide(); }

}  // namespace game
