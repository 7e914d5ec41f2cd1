/*
 * Draws the activity tier and its quest rows, and turns their buttons into requests or jumps. Each
 * show reads the quest store and the role's points afresh, fills the tier through drawTier and
 * hands renderRow to the list. renderRow leaves on the go button the record that onGoTouch later
 * reads back, so the two must agree on the keys jumpmodule, reaches and ID. The claim and preview
 * buttons are wired in initPanel and depend on no row.
 */
#include "modules/task/panel/ActiveTaskPanel.h"

#include <string>

#include "component/UiServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/TaskProxy.h"
#include "modules/task/panel/TaskRowLook.h"
#include "modules/task/view/TaskView.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

constexpr const char* TOP = "Panel_28/";
constexpr const char* LINE = "Panel_28/Image_31/";

void colour(engine::Node* node, const engine::Color3B& c) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setTextColor(engine::Color4B(c, 255));
}

// A label counts with its measured text width, another node with its content size. The node must
// not be null, since a failed cast falls through to the node itself.
double widthOf(engine::Node* node) {
    auto* text = dynamic_cast<engine::Text*>(node);
    return text ? text->getMeasuredSize().width : node->getContentSize().width;
}

}  // namespace

void ActiveTaskPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

engine::ListView* ActiveTaskPanel::getListView() {
    GC_PANEL_GUARD(nullptr);
    return _listView;
}

void ActiveTaskPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView_1");
    if (_listView) initListView(_listView);
    if (auto* tier = child("Panel_28/rewardBtn"))
        addTouchEventListener(tier, take<&ActiveTaskPanel::onTierTouch>());
    if (auto* preview = child("Panel_28/tipBtn"))
        addTouchEventListener(preview, take<&ActiveTaskPanel::onPreviewTouch>());
}

void ActiveTaskPanel::onShowHandler(const Value& /*data*/) {
    auto* tasks = proxy<TaskProxy>();
    auto* role = proxy<RoleAccess>();
    Game* game = gameOf(getView().getState());
    // Without the list view the tier is not drawn either: one missing piece leaves the whole panel
    // as it was.
    if (!tasks || !role || !game || !_listView) return;
    _listView->jumpToTop();
    drawTier(tasks->getActiveID(), tasks->getActiveMaxID().value_or(0),
             role->getRoleAttrValue(PlayerPowerDefine::POWER_active));
    component::ComponentUtils::renderListView(game->uiServices(), _listView, tasks->getActiveTaskList(),
                                              Value(), take<&ActiveTaskPanel::renderRow>(), true);
    static_cast<TaskView&>(getView()).onUpdateCount();
}

void ActiveTaskPanel::drawTier(int64_t tier, int64_t claimed, int64_t points) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    setText(std::string(TOP) + "Image_29/Label_33", getTextWord(TITLE_TEXT));
    const int64_t need = game->services().configData().getConfigById("ActiveRewardConfig", Value(tier)).getInt("activeneed");
    const bool reached = points >= need;
    // At 30 points of 60 the bar stands at 50; at 75 of 60 it is held at 100. A need of zero or
    // less counts as full, which also keeps the division away from zero.
    const double fill = reached || need <= 0 ? 100 : static_cast<double>(points) / static_cast<double>(need) * 100;
    const engine::Color3B tone = reached ? ColorUtils::wordColorDark03 : ColorUtils::wordColorDark04;
    const std::string line = LINE;
    if (auto* bar = child<engine::LoadingBar>(line + "ProgressBar_32")) bar->setPercent(fill);
    setText(line + "proTxt_1", std::to_string(points));
    colour(child(line + "proTxt_1"), tone);
    setText(line + "proTxt_2", framework::formatPrintf(getTextWord(NEED_TEXT), {Value(need)}).value_or(""));

    // The three labels make one line centred where the hidden "proTxt" stands.
    engine::Widget* centre = child(line + "proTxt");
    engine::Widget* parts[] = {child(line + "proTxt_0"), child(line + "proTxt_1"), child(line + "proTxt_2")};
    if (centre && parts[0] && parts[1] && parts[2]) {
        centre->setVisible(false);
        double width = 0;
        for (engine::Widget* part : parts) width += widthOf(part);
        // The label texts are set above, so the widths are current. With widths 40, 20 and 60
        // around a centre at 300, the line is 120 wide and the labels go to 240, 280 and 300. This
        // takes each label to be anchored at its left edge.
        double x = centre->getPositionX() - width / 2;
        for (engine::Widget* part : parts) {
            part->setPositionX(x);
            x += widthOf(part);
        }
    }

    auto* button = child<engine::Button>(std::string(TOP) + "rewardBtn");
    if (!button) return;
    // A full bar is not enough: once tier 5 is claimed the button is disabled and its title says
    // so. Below 100 the not-reached title wins, whatever was claimed.
    const bool claimable = fill >= 100 && claimed != LAST_TIER;
    framework::NodeUtils::setEnable(button, claimable);
    button->setTitleText(getTextWord(fill < 100 ? NOT_REACHED_TEXT : claimable ? CLAIM_TEXT : ALL_CLAIMED_TEXT));
}

void ActiveTaskPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    Value record = args.at(2);
    if (!row || !game) return;
    ConfigDataManager& config = game->services().configData();
    const ConfigRow found = config.getConfigById("DayActiveConfig", record["typeId"]);
    // A typeId without a DayActiveConfig row ends here, before anything on the widget has been
    // changed.
    if (!found) return;
    const Value conf = found.toValue();
    row->setProperty("record", record);

    component::UIIconOptions options;
    options.showCount = false;
    _icons.show(game->uiServices(), row, child(row, "Image_4/icon"),
                Value::map({{"power", GamePowerConfig::Other}, {"typeid", conf["icon"]}, {"num", 0}}),
                options);
    setText(row, "name", conf["name"].asText());
    const Value rewards = framework::StringUtils::jsonDecode(conf["reward"].asText());
    // Only the first entry of the reward list is shown, and an empty list is caught before at(0).
    const Value points = rewards.size() ? config.getRewardConfigById(rewards.at(0)) : Value();
    setText(row, "reward", "+" + std::to_string(points["num"].asInt()));
    TaskRowLook::showProgress(*this, child(row, "process"), child(row, "processR"),
                              record["num"].asInt(), conf["finishcond2"].asInt());

    const bool open = record["isOpen"].asBool();
    auto* go = child<engine::Button>(row, "goBtn");
    if (engine::Widget* level = child(row, "openLevel")) {
        level->setVisible(!open);
        setText(row, "openLevel",
                framework::formatPrintf(getTextWord(OPEN_LEVEL_TEXT), {conf["opencond"]}).value_or(""));
        colour(level, ColorUtils::wordColorLight04);
    }
    if (!go) return;
    go->setVisible(open);
    const int64_t state = record["state"].asInt();
    const bool done = state == 1 || state == 2;
    game->uiServices().textures.updateButtonNormal(go, done ? DONE_BUTTON : GO_BUTTON);
    framework::NodeUtils::setEnable(go, !done);
    go->setTitleText(getTextWord(done ? CLAIM_TEXT : GO_TEXT));
    // The jump target goes only on a record whose button can be pressed: the button is hidden for
    // a quest not yet open and disabled for one in state 1 or 2.
    if (open && !done) {
        record.set("jumpmodule", conf["jumpmodule"]);
        record.set("reaches", conf["reaches"]);
        record.set("ID", conf["ID"]);
    }
    go->setProperty("record", record);
    addTouchEventListener(go, take<&ActiveTaskPanel::onGoTouch>());
}

void ActiveTaskPanel::onGoTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    auto* role = proxy<RoleAccess>();
    if (!sender || !game || !role) return;
    const Value record = sender->getProperty("record");
    const std::string jump = record["jumpmodule"].asText();
    // A single space in jumpmodule marks a quest with no place to go; the player gets a message
    // and the screen stays open.
    if (jump == " ") {
        showSysMessage(getTextWord(NOWHERE_TEXT));
        return;
    }
    const int64_t id = record["ID"].asInt();
    // Both ends are included: without a legion, quests 209 and 213 go to the legion list, while
    // 208 and 214 take their own jump.
    if (id >= FIRST_LEGION_QUEST && id <= LAST_LEGION_QUEST && !role->hasLegion()) {
        game->moduleJumpManager().jump("LegionApplyModule", std::string("LegionListPanel"));
        showSysMessage(getTextWord(NO_LEGION_TEXT));
        static_cast<TaskView&>(getView()).hideModuleHandler();
        return;
    }
    game->moduleJumpManager().jump(jump, record["reaches"].asText());
    static_cast<TaskView&>(getView()).hideModuleHandler();
}

void ActiveTaskPanel::onTierTouch() {
    GC_PANEL_GUARD();
    // The request names no tier, and nothing is redrawn here; a new tier appears when
    // onShowHandler next runs.
    if (auto* tasks = proxy<TaskProxy>()) tasks->onTriggerNet190003Req();
}

void ActiveTaskPanel::onPreviewTouch() {
    GC_PANEL_GUARD();
    static_cast<TaskView&>(getView()).openTipPreView();
}

}  // namespace game
