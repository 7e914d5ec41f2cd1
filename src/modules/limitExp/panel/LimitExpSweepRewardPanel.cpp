/*
 * Draws the rewards of a stopped sweep, handed over as a list with the show. Unlike the milestone
 * dialog it draws on every show, since each sweep brings its own rewards. The list renderer calls
 * renderRow for the rows, which makes an icon and looks up the name in the config; the icons stay
 * referenced until finalize.
 */
#include "modules/limitExp/panel/LimitExpSweepRewardPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

LimitExpSweepRewardPanel::LimitExpSweepRewardPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(HEIGHT), nullptr, false, "LimitExpSweepRewardPanel") {}

LimitExpSweepRewardPanel::~LimitExpSweepRewardPanel() = default;

// Icons go first, while the panel they were made for is still up; the base class follows.
void LimitExpSweepRewardPanel::finalize() {
    for (auto& icon : _icons) icon->finalize();
    _icons.clear();
    BasicPanel::finalize();
}

void LimitExpSweepRewardPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
}

void LimitExpSweepRewardPanel::onShowHandler(const Value& rewards) {
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("mainPanel/ListView");
    // Data that is not a list draws nothing and leaves the list widget as it was.
    if (!game || !list || !rewards.isList()) return;
    component::ComponentUtils::renderListView(game->uiServices(), list, rewards, Value(),
                                              take<&LimitExpSweepRewardPanel::renderRow>(), false, true);
}

void LimitExpSweepRewardPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!row || !services || !game) return;
    const Value reward = args.at(2);
    if (engine::Node* iconPanel = row->getChildByName("iconPanel")) {
        iconPanel->removeAllChildren();
        component::UIIconOptions options;
        // The options are read from the constructor's argument, so the count has to be switched
        // off before the icon is made.
        options.showCount = false;
        _icons.push_back(engine::make<component::UIIcon>(game->uiServices(), iconPanel, reward, options));
    }
    // The reward carries only its kind and id, so the name comes from the config row found by the
    // two together.
    setText(row, "nameLab",
            services->configData().getConfigByPowerAndID(reward["power"].asInt(), reward["typeid"])["name"].asText());
    if (auto* name = child<engine::Text>(row, "nameLab")) name->setFontSize(NAME_SIZE);
}

}  // namespace game
