/*
 * Picks the milestone stages out of the event config, sorts them and draws each with its reward
 * icons. The first successful show does all of this and keeps the rows, and a non-null _rows makes
 * later shows return at once. The list renderer calls renderRow for the rows, which creates the
 * icons; the panel holds them until finalize.
 */
#include "modules/limitExp/panel/LimitExpRewardPanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

namespace {

// EXPEDITION is the chapter whose config rows are read, EVERY the step between milestones.
constexpr int64_t EXPEDITION = 4, EVERY = 5;
constexpr int64_t LEFT_OUT[] = {55, 65};

}  // namespace

LimitExpRewardPanel::LimitExpRewardPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(HEIGHT), nullptr, false, "LimitExpRewardPanel") {}

LimitExpRewardPanel::~LimitExpRewardPanel() = default;

// The icons are finalized before their references are dropped, and both before the base class
// tears the panel down.
void LimitExpRewardPanel::finalize() {
    for (auto& icon : _icons) icon->finalize();
    _icons.clear();
    BasicPanel::finalize();
}

void LimitExpRewardPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
}

void LimitExpRewardPanel::onShowHandler(const Value& /*info*/) {
    if (!_rows.isNull()) return;
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("mainPanel/ListView");
    // Leaves _rows null, so the next show tries again.
    if (!services || !game || !list) return;
    std::vector<ConfigRow> milestones;
    for (const ConfigRow& row :
         services->configData().getInfosFilterByOneKey("AdventureEventConfig", "chapter", Value(EXPEDITION))) {
        const int64_t sort = row.getInt("sort");
        // Of the places 50, 52, 55 and 60, this keeps 50 and 60: 52 is no multiple of 5 and 55 is
        // left out by name.
        if (sort % EVERY == 0 && std::find(std::begin(LEFT_OUT), std::end(LEFT_OUT), sort) == std::end(LEFT_OUT))
            milestones.push_back(row);
    }
    // The order of the config rows is not relied on.
    std::sort(milestones.begin(), milestones.end(),
              [](const ConfigRow& a, const ConfigRow& b) { return a.getInt("sort") < b.getInt("sort"); });
    _rows = Value::list();
    for (const ConfigRow& row : milestones) _rows.push(row.toValue());
    component::ComponentUtils::renderListView(game->uiServices(), list, _rows, Value(),
                                              take<&LimitExpRewardPanel::renderRow>(), false, true);
}

void LimitExpRewardPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!row || !services || !game) return;
    const Value record = args.at(2);
    // A text that cannot be formatted leaves the title empty.
    setText(row, "titleLab", framework::formatPrintf(getTextWord(MILESTONE_TEXT), {record["sort"]}).value_or(""));
    // The fixed rewards are stored as JSON text, read here as one entry for each reward group.
    const Value groups = engine::parseJson(record["fixdrop"].asText());
    for (int slot = 1; slot <= REWARD_SLOTS; ++slot) {
        engine::Widget* holder = child<engine::Widget>(row, "reward" + std::to_string(slot));
        if (!holder) continue;
        const std::size_t at = static_cast<std::size_t>(slot - 1);
        // With two groups, slot 3 gets a null reward and its holder is hidden, as is a slot whose
        // group yields no reward.
        const Value reward = at < groups.size() ? services->configData().getRewardConfigById(groups[at]) : Value();
        holder->setVisible(!reward.isNull());
        if (reward.isNull()) continue;
        if (engine::Node* iconPanel = holder->getChildByName("iconPanel")) {
            // Emptied first, so that a row drawn again does not stack a second icon on the first.
            iconPanel->removeAllChildren();
            _icons.push_back(engine::make<component::UIIcon>(game->uiServices(), iconPanel, reward));
        }
        setText(holder, "nameLab", reward["name"].asText());
        if (auto* name = child<engine::Text>(holder, "nameLab"))
            if (auto colour = framework::ColorUtils::getColorByQuality(static_cast<int>(reward["color"].asInt())))
                name->setTextColor(engine::Color4B(*colour, 255));
    }
}

// Reads the rows kept by the first show, so the order is the sorted one: config places 45 to 70
// give 45, 50, 60, 65 left out, then 70.
std::vector<int64_t> LimitExpRewardPanel::getMilestones() {
    GC_PANEL_GUARD({});
    std::vector<int64_t> places;
    for (const Value& row : _rows.items()) places.push_back(row["sort"].asInt());
    return places;
}

}  // namespace game
