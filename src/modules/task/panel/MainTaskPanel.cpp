/*
 * Fills the main quest tab from the quest store and turns touches on its rows into requests and
 * screen changes. Each show reads the groups and their titles afresh, keys both alike and hands
 * them to the shared table renderer, which calls back for every row with either a title or a quest
 * record. Quest rows join the store's record with its MainMissionConfig row and carry their data
 * as node properties. The touch handlers therefore read what they need from the sender and keep no
 * selection in the panel. A claim sends its request and leaves the redraw to a later show.
 */
#include "modules/task/panel/MainTaskPanel.h"

#include <string>

#include "component/UiServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/module/GameStateInterface.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/TaskProxy.h"
#include "modules/task/event/TaskEvent.h"
#include "modules/task/panel/TaskRowLook.h"
#include "modules/task/view/TaskView.h"

namespace game {

using engine::Value;

// The icons and the title template are let go before the base class finalizes, because both hang
// on this panel's widgets.
void MainTaskPanel::finalize() {
    _icons.finalize();
    _titlePanel = nullptr;
    BasicPanel::finalize();
}

void MainTaskPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView_1");
    _titlePanel = child("titlePanel");
    // The title panel serves as the model for the group titles and is handed to the table
    // renderer, so it stays hidden itself.
    if (_titlePanel) _titlePanel->setVisible(false);
}

engine::ListView* MainTaskPanel::getListView() {
    GC_PANEL_GUARD(nullptr);
    return _listView;
}

// Without the quest proxy both lists come back empty, so a show then draws an empty table.
std::pair<Value, Value> MainTaskPanel::getTaskData() {
    GC_PANEL_GUARD(std::make_pair(Value::list(), Value::list()));
    auto* tasks = proxy<TaskProxy>();
    if (!tasks) return {Value::list(), Value::list()};
    return {tasks->getMainGroups(), tasks->getGroupTitles()};
}

// The data argument is ignored, since everything drawn comes from the store; callers can pass a
// null value to force a redraw.
void MainTaskPanel::onShowHandler(const Value& /*data*/) {
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    engine::Node* tabs = getTabsPanel();
    if (!game || !services || !_listView) return;
    // The list height is fitted to the space under the tabs before the rows are made. Without a
    // tabs panel the list keeps its layout size and is still drawn.
    if (tabs)
        framework::NodeUtils::adaptiveListView(services->timerManager(), _listView,
                                               GlobalConfig::downHeight, tabs,
                                               GlobalConfig::topTabsHeight);
    const auto [groups, titles] = getTaskData();
    // The table takes one key per group, in the store's group order.
    std::vector<Value::Entry> groupEntries, titleEntries;
    // Both lists are read with the same index and stored under the same key, which is what ties a
    // title to its rows: index 0 becomes key "1" in both maps. The store must therefore return
    // them in matching order.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string key = std::to_string(i + 1);
        groupEntries.emplace_back(key, groups.at(i));
        titleEntries.emplace_back(key, titles.at(i));
    }
    component::ComponentUtils::renderTableTableView(
        game->uiServices(), _listView, _titlePanel.get(), Value::mapOf(std::move(groupEntries)),
        Value::mapOf(std::move(titleEntries)), this,
        take<&MainTaskPanel::onRenderListViewInfo2>());
}

// The renderer passes the row widget at position 1 and its data at position 2. Title and quest
// rows arrive through this one callback and are told apart by the record's isTitleInfo flag.
void MainTaskPanel::onRenderListViewInfo2(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    if (!row) return;
    if (record["isTitleInfo"].asBool())
        onRenderTitlePanel(row, record);
    else
        onRenderItem(row, record);
}

void MainTaskPanel::onRenderTitlePanel(engine::Widget* row, const Value& title) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* image = child<engine::ImageView>(row, "title");
    if (!game || !image) return;
    // The picture is chosen by the group's tasktype behind a fixed zero, so tasktype 2 loads
    // images/gui/02.png. A new group type needs an image named that way.
    game->uiServices().textures.updateImageView(
        image, "images/gui/0" + std::to_string(title["tasktype"].asInt()) + ".png");
}

// Fills one quest row from two sources: the store's record gives the progress and state, the
// config row gives the name, icon, target and condition kind.
void MainTaskPanel::onRenderItem(engine::Widget* row, const Value& record) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const ConfigRow row0 =
        game->services().configData().getConfigById("MainMissionConfig", record["typeId"]);
    // A quest whose typeId has no config row is left as it is, with no texts set and no listeners
    // added.
    if (!row0) return;
    const Value conf = row0.toValue();

    component::UIIconOptions options;
    options.showCount = false;
    _icons.show(game->uiServices(), row, child(row, "icon"),
                Value::map({{"power", GamePowerConfig::Other}, {"typeid", conf["icon"]}, {"num", 0}}),
                options);
    setText(row, "name", conf["name"].asText());
    // Placed after the name is set, because the tip button's position follows the name label.
    if (engine::Widget* tip = child(row, "tipBtn"))
        framework::NodeUtils::fixTwoNodePos(child(row, "name"), tip, TIP_GAP);
    TaskRowLook::showProgress(*this, child(row, "process"), child(row, "processR"),
                              record["num"].asInt(), conf["finishcond2"].asInt(),
                              conf["stype"].asInt());

    auto* go = child<engine::Button>(row, "goBtn");
    auto* reward = child<engine::Button>(row, "rewardBtn");
    // State 1 means finished and not yet claimed. Both buttons get their visibility set on every
    // draw, so a row shows one or the other whatever it showed before.
    const bool claimable = record["state"].asInt() == 1;
    if (go) go->setVisible(!claimable);
    if (reward) reward->setVisible(claimable);
    if (!claimable && go) {
        Value own = record;
        own.set("jumpmodule", conf["jumpmodule"]);
        own.set("reaches", conf["reaches"]);
        own.set("guideID", conf["guideID"]);
        own.set("conf", conf);
        go->setTitleText(getTextWord(GO_TEXT));
        go->setProperty("record", record);
        addTouchEventListener(go, take<&MainTaskPanel::onGoBtn>());
    }
    if (claimable && reward) {
        reward->setTitleText(getTextWord(CLAIM_TEXT));
        reward->setProperty("record", record);
        component::TouchOptions lock;
        lock.lockMs = CLAIM_LOCK_MS;
        addTouchEventListener(reward, take<&MainTaskPanel::onRewardBtn>(), lock);
        storeWidget(REWARD_BUTTON, reward);
    }
    // The row keeps the record and the config row as separate properties; onTipBtn joins them
    // again when the row is touched.
    row->setProperty("record", record);
    row->setProperty("conf", conf);
    row->setTouchEnabled(true);
    addTouchEventListener(row, take<&MainTaskPanel::onTipBtn>());
}

void MainTaskPanel::onGoBtn(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value record = sender->getProperty("record");
    // Becomes true once the guide branch has closed the screen, so that the jump branch below does
    // not close it a second time.
    bool left = false;
    if (record["guideID"].asInt() > 0) {
        dispatchEvent(TaskEvent::SHOW_OTHER_EVENT,
                      Value::map({{"moduleName", std::string(ModuleName::MainSceneModule)}}));
        dispatchEvent(TaskEvent::SHOW_OTHER_EVENT,
                      Value::map({{"moduleName", std::string(ModuleName::RoleInfoModule)}}));
        static_cast<TaskView&>(getView()).hideModuleHandler();
        left = true;
        if (framework::GameStateInterface* state = getView().getState())
            state->triggerGuide(record["guideID"].asInt32(), true);
    }
    const std::string jump = record["jumpmodule"].asText();
    if (!jump.empty()) {
        if (Game* game = gameOf(getView().getState()))
            game->moduleJumpManager().jump(jump, record["reaches"].asText());
        if (!left) static_cast<TaskView&>(getView()).hideModuleHandler();
    }
}

// The server is told the quest by its table and type id, both taken from the button's own record.
// Nothing in the row changes here.
void MainTaskPanel::onRewardBtn(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* tasks = proxy<TaskProxy>();
    if (!sender || !tasks) return;
    const Value record = sender->getProperty("record");
    tasks->onTriggerNet190001Req(
        Value::map({{"tableType", record["tableType"]}, {"typeId", record["typeId"]}}));
}

void MainTaskPanel::onTipBtn(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    Value record = sender->getProperty("record");
    // The tip needs the config row under "conf": TaskRewardPanel hides itself when that entry is
    // null.
    record.set("conf", sender->getProperty("conf"));
    record.set("type", 0);
    // TASKTYPE 0 marks a main quest. TaskRewardPanel adds the experience reward for its DAILY
    // value, 1, so a main quest lists just its fixed rewards.
    record.set("TASKTYPE", 0);
    static_cast<TaskView&>(getView()).openTipView(record);
}

}  // namespace game
