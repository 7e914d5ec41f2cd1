/*
 * Wires up the HUD's fixed widgets, switches their look with the scene and animates the function
 * groups. Touch handlers turn a button into an open request on the view, which is cast to
 * ToolbarView, or into an event or proxy call. The scene index, the open module's name and the two
 * home positions taken at start-up decide what is shown and where the sliding groups return to.
 * Hiding and showing come in pairs: onShowQueuePanel with showFlagQueueBtn, and
 * isShowToolBtn(true) with isShowToolBtn(false), the first call saving what the second restores.
 */
#include "modules/toolbar/panel/ToolbarPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "component/CountBadge.h"
#include "component/UICCBLayer.h"
#include "component/UiServices.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GameConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/ToolbarEvent.h"
#include "game/manager/Services.h"
#include "game/manager/access/DungeonAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/RoleProxy.h"
#include "modules/toolbar/view/ToolbarView.h"

namespace game {

namespace {

using engine::Value;
namespace P = PlayerPowerDefine;

// The array counts from 0 while the node names count from 1: "funcPanel4" is entry 3.
// setCurSceneState takes the node numbers and subtracts 1, showFuncPanels uses the array index
// directly.
constexpr const char* FUNC_PANELS[] = {"funcPanel1", "funcPanel2", "funcPanel3", "funcPanel4"};

}  // namespace

// The order is tied to the layout: entry n - 1 belongs to "btnItem<n>". BagModule is fifth, which
// getBtnItem5Pos relies on, and RankModule is ninth, which RANK_BUTTON relies on. Moving an entry
// without moving the button opens the wrong screen.
const std::array<const char*, ToolbarPanel::MAX_BTN> ToolbarPanel::BTN_MODULE_LIST = {
    "RegionModule", "TeamModule", "TaskModule", "MailModule",    "BagModule", "FriendModule",
    "GainModule",   "HeroModule", "RankModule", "SettingModule", HELP_ENTRY};

void ToolbarPanel::finalize() {
    // The pointer is cleared only while it still names this panel, so a panel that registered
    // itself later keeps its place. Left uncleared, the role proxy would keep a pointer to a
    // finalised panel.
    if (auto* role = proxy<RoleProxy>())
        if (role->getToolbarPanel() == this) role->setToolbarPanel(nullptr);
    BasicPanel::finalize();
}

void ToolbarPanel::initPanel() {
    BasicPanel::initPanel();
    setTouchEnabled(false);
    if (auto* main = child<engine::Widget>("mainPanel")) main->setTouchEnabled(false);
    if (engine::Node* queue = getChildByName("funcPanel1/queuePanel")) queue->setVisible(true);
    if (engine::Node* fold = getChildByName("funcPanel1/buildBtn"))
        fold->setProperty("isVisible", true);
    updateBuildingInfo();
    playAction("amin_zhushou");
    playAction("admin_juntuan");
    if (engine::Node* centre = getChildByName("funcPanel3/activityCenter"))
        centre->setVisible(false);
    onUpdateTipsResp();
    onUpdateLimitBtn();
    // A player without a name yet starts with the first three groups hidden. "funcPanel4" is not
    // among them.
    if (isNewRole()) showFuncPanels(false);
    if (engine::Node* scene = getChildByName("mainPanel/sceneBtn")) {
        auto effect =
            component::UICCBLayer::create(getView().services()->files(), SCENE_EFFECT, scene);
        effect->setPosition(SCENE_EFFECT_POSITION.x, SCENE_EFFECT_POSITION.y);
    }
    // Slot 0 holds the home of "funcPanel1" and slot 1 that of "funcPanel4", read before any slide
    // has moved them. showFlagQueueBtn and sidePanelHome return to these values, so taking them
    // during a slide would shift the groups for good.
    for (int i = 0; i < 2; ++i) {
        if (engine::Node* panel = getChildByName(i == 0 ? "funcPanel1" : "funcPanel4"))
            _posTable[static_cast<std::size_t>(i)] = panel->getPosition();
    }
}

void ToolbarPanel::registerEvents() {
    BasicPanel::registerEvents();
    for (int i = 1; i <= MAX_BTN; ++i) {
        const std::string item = "mainPanel/btnListView/btnItem" + std::to_string(i);
        engine::Node* holder = getChildByName(item);
        auto* button = dynamic_cast<engine::Widget*>(getChildByName(item + "/btn"));
        // A button absent from the layout is passed over and the remaining ones still get their
        // listeners.
        if (!holder || !button) continue;
        holder->setProperty("index", i);
        // onBtnItemTouch reads this property from the touched node to pick the module. It is the
        // number from the node name, so it stays right when isShowRankItem takes an item out of
        // the list.
        button->setProperty("index", i);
        addTouchEventListener(button, take<&ToolbarPanel::onBtnItemTouch>());
        storeWidget("btnItem" + std::to_string(i), button);
    }
    if (auto* role = proxy<RoleProxy>()) {
        role->setToolbarPanel(this);
        // This is the button's place at registration time. getBtnItem5Pos computes it afresh for
        // callers that ask the panel itself.
        const engine::Vec2 bag = getBtnItem5Pos();
        role->setBtnItem5Pos(bag.x, bag.y);
    }
    if (auto* scene = child<engine::Widget>("mainPanel/sceneBtn")) {
        addTouchEventListener(scene, take<&ToolbarPanel::onSceneBtnTouch>());
        storeWidget("sceneBtn", scene);
        // The index has to be set before setSceneName, which derives the label and all the images
        // from it.
        _sceneIndex = CITY_INDEX;
        setSceneName();
    }
    if (auto* fold = child<engine::Widget>("funcPanel1/buildBtn"))
        addTouchEventListener(fold, take<&ToolbarPanel::onbuildBtnTouch>());
    if (engine::Node* column = getChildByName("funcPanel1/queuePanel")) {
        for (const auto& child : column->getChildren()) {
            // The two backgrounds are no queue entries. Every other child that has a "btn" widget
            // shares one handler, which has to tell them apart by the sender.
            if (child->getName() == "bgImg" || child->getName() == "bgImg_2") continue;
            if (auto* button = dynamic_cast<engine::Widget*>(child->getChildByName("btn")))
                addTouchEventListener(button, take<&ToolbarPanel::onTheBuildingTouch>());
        }
    }
    for (const char* name : {"Button_1", "Button_2"}) {
        if (auto* button = dynamic_cast<engine::Widget*>(
                getChildByName(std::string("funcPanel2/noticePanel/") + name)))
            addTouchEventListener(button, take<&ToolbarPanel::touchNoticTip>());
    }
    if (auto* strip = child<engine::Widget>("mainPanel/teamInfoPanel/Button_1"))
        addTouchEventListener(strip, take<&ToolbarPanel::onTeamTargetTouch>());
    if (auto* fold = child<engine::Widget>("funcPanel3/upBtn"))
        addTouchEventListener(fold, take<&ToolbarPanel::onUpBtnTouch>());
    if (auto* queue = child<engine::Widget>("mainPanel/queueBtnBg/queueBtn"))
        addTouchEventListener(queue, take<&ToolbarPanel::onShowQueuePanel>());
    if (auto* boom = child<engine::Widget>("funcPanel4/booBgImg"))
        addTouchEventListener(boom, take<&ToolbarPanel::onBoomTipBtn>());
    registerChatAndTask();
    registerEventButtons();
}

bool ToolbarPanel::isNewRole() {
    GC_PANEL_GUARD(true);
    auto* role = proxy<RoleProxy>();
    // A missing role proxy counts as a new player, so the groups stay hidden until role data
    // exists.
    return !role || role->getRoleName().empty() || getView().services()->gameConfig().isNewPlayer;
}

int64_t ToolbarPanel::roleValue(int attributeId) {
    GC_PANEL_GUARD(0);
    auto* role = proxy<RoleProxy>();
    // Without a role proxy every attribute reads as 0: the level passes the helper limit and the
    // gold covers no positive price.
    return role ? role->getRoleAttrValue(attributeId) : 0;
}

void ToolbarPanel::openModule(const std::string& moduleName, const Value& extraMsg) {
    GC_PANEL_GUARD();
    static_cast<ToolbarView&>(getView()).showOtherModule(
        Value::map({{"moduleName", moduleName}, {"extraMsg", extraMsg}}));
}

void ToolbarPanel::showFuncPanels(bool show) {
    GC_PANEL_GUARD();
    // The loop stops before "funcPanel4", whose visibility is left to setCurSceneState and
    // isShowToolBtn.
    for (int i = 0; i < 3; ++i)
        if (engine::Node* panel = getChildByName(FUNC_PANELS[i])) panel->setVisible(show);
}

void ToolbarPanel::onShowOrHidePanels(bool show) {
    GC_PANEL_GUARD();
    showFuncPanels(show);
}

void ToolbarPanel::onBtnItemTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const int64_t index = sender->getProperty("index").asInt();
    // The valid range is 1 to 11. The check protects the array access below, where index 11 reads
    // entry 10, the help entry.
    if (index < 1 || index > MAX_BTN) return;
    const std::string entry = BTN_MODULE_LIST[static_cast<std::size_t>(index - 1)];
    // Help is no module: it shows a web page through the SDK manager and must return before
    // openModule is reached.
    if (entry == HELP_ENTRY) {
        if (Game* game = gameOf(getView().getState()))
            game->sdkManager().showWebHtmlView(HELP_PAGE);
        return;
    }
    // A touch record with a true "value" asks the dungeon proxy for instance 0 instead of opening
    // the region screen.
    if (entry == ModuleName::RegionModule && touch["value"].asBool()) {
        if (auto* dungeon = proxy<DungeonAccess>()) dungeon->onExterInstanceSender(0);
        return;
    }
    openModule(entry);
}

void ToolbarPanel::isShowRankItem() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    // The button is removed only when the version manager says ranks are not shown. A repeated
    // call finds no node and returns.
    if (!game || game->versionManager().isShowRank()) return;
    auto* list = child<engine::ListView>("mainPanel/btnListView");
    engine::Node* rank =
        getChildByName("mainPanel/btnListView/btnItem" + std::to_string(RANK_BUTTON));
    if (!list || !rank) return;
    const long at = list->getIndex(dynamic_cast<engine::Widget*>(rank));
    if (at >= 0) list->removeItem(static_cast<std::size_t>(at));
}

void ToolbarPanel::setCurSceneState(const std::string& moduleName, bool showGroups) {
    GC_PANEL_GUARD();
    _currOpenModule = moduleName;
    // Both ends are included and count from 1, so show(1, 3, false) hides "funcPanel1" to
    // "funcPanel3" and show(4, 4, true) touches only the fourth.
    auto show = [this](int from, int to, bool on) {
        for (int i = from; i <= to; ++i)
            if (engine::Node* panel = getChildByName(FUNC_PANELS[i - 1])) panel->setVisible(on);
    };
    // A module that is none of these three leaves the scene index and the groups as they are,
    // though its name is already stored and sidePanelHome goes by that name.
    if (moduleName == ModuleName::MapModule) {
        _sceneIndex = MAP_INDEX;
        show(1, 3, false);
        show(4, 4, true);
    } else if (moduleName == ModuleName::LegionSceneModule) {
        _sceneIndex = LEGION_INDEX;
        show(1, 4, false);
    } else if (moduleName == ModuleName::MainSceneModule) {
        _sceneIndex = CITY_INDEX;
        show(1, 3, showGroups);
        show(4, 4, true);
        // This must follow the show call for all three groups, which would otherwise bring the
        // helper group back. Level 20 still shows it, level 21 does not.
        if (roleValue(P::POWER_level) > HELPER_MAX_LEVEL) show(2, 2, false);
    }
    // Only the height follows the scene, so a slide for the march queue goes on.
    if (engine::Node* side = getChildByName("funcPanel4")) side->setPositionY(sidePanelHome().y);
    setSceneName();
}

engine::Vec2 ToolbarPanel::sidePanelHome() {
    GC_PANEL_GUARD(_posTable[1]);
    // The x is shared by all scenes. Only the world map replaces the y, with 800, so a return
    // slide ends at the right height even if the scene changed meanwhile.
    if (_currOpenModule != ModuleName::MapModule) return _posTable[1];
    return {_posTable[1].x, MAP_SIDE_PANEL_Y};
}

void ToolbarPanel::setSceneName() {
    GC_PANEL_GUARD();
    // The text id is 300 plus the index: 301 for the city, 302 for the world map, 303 for the
    // legion scene.
    if (auto* name = child<engine::Text>("mainPanel/sceneBtn/nameTxt"))
        name->setString(getTextWord(SCENE_NAME_TEXT + _sceneIndex));
    // The legion scene is drawn like the world map, since everything below asks only whether this
    // is the city.
    const bool city = _sceneIndex == CITY_INDEX;
    if (engine::Node* world = getChildByName("mainPanel/sceneBtn/worldTxt"))
        world->setVisible(city);
    if (engine::Node* camp = getChildByName("mainPanel/sceneBtn/campTxt")) camp->setVisible(!city);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    auto& textures = game->uiServices().textures;
    auto image = [this](const char* path) {
        return dynamic_cast<engine::ImageView*>(getChildByName(path));
    };
    if (auto* camp = image("mainPanel/Image_25"))
        textures.updateImageView(
            camp, city ? "images/gui/Btn_camp_select.png" : "images/gui/Btn_camp_none.png");
    if (auto* world = image("mainPanel/Image_25_0"))
        textures.updateImageView(
            world, city ? "images/gui/Btn_world_none.png" : "images/gui/Btn_world_select.png");
    if (auto* icon = image("mainPanel/sceneBtn/Image_113"))
        textures.updateImageView(
            icon, city ? "images/gui/Icon_camp_world.png" : "images/gui/Icon_camp.png");
}

void ToolbarPanel::onSceneBtnTouch() {
    GC_PANEL_GUARD();
    // From the city the button leads to the map; from the map and the legion scene alike it leads
    // back to the city. The index is not changed here but in setCurSceneState, so the button keeps
    // its look until that is called.
    if (_sceneIndex == CITY_INDEX) {
        openModule(std::string(ModuleName::MapModule));
        showSysMessage(getTextWord(TO_MAP_TEXT));
    } else {
        openModule(std::string(ModuleName::MainSceneModule));
        showSysMessage(getTextWord(TO_CITY_TEXT));
    }
}

void ToolbarPanel::onRoleInfoUpdateResp(const Value& changedIds) {
    GC_PANEL_GUARD();
    for (const Value& id : changedIds.items()) {
        const int64_t changed = id.asInt();
        if (changed == P::POWER_buildingOnce || changed == P::POWER_buildsize ||
            changed == P::POWER_buildingBuff || changed == P::POWER_level ||
            changed == P::POWER_vipLevel) {
            updateBuildingInfo();
            // One refresh covers the whole batch, however many of these attributes changed
            // together.
            break;
        }
    }
    // Stopping here keeps the helper group from being shown to a new player, for whom initPanel
    // hid it.
    if (isNewRole()) return;
    if (engine::Node* helpers = getChildByName("funcPanel2"))
        helpers->setVisible(_currOpenModule == ModuleName::MainSceneModule &&
                            roleValue(P::POWER_level) <= HELPER_MAX_LEVEL);
    updateBoomInfo();
}

void ToolbarPanel::onShowQueuePanel() {
    GC_PANEL_GUARD();
    if (engine::Node* button = getChildByName("mainPanel/queueBtnBg")) button->setVisible(false);
    static_cast<ToolbarView&>(getView()).showQueuePanel();
    // Each group moves left by its own width, relative to where it stands. The way back uses
    // absolute positions instead.
    for (const char* name : {"funcPanel1", "funcPanel4"}) {
        engine::Node* panel = getChildByName(name);
        if (!panel) continue;
        panel->runAction(
            engine::MoveBy::create(SLIDE_SECONDS, {-panel->getContentSize().width, 0}));
    }
    // The state is saved before folding, because onUpBtnTouch flips it. showFlagQueueBtn then
    // unfolds the buttons only if they were open, and a group the player had folded stays folded.
    _rightPanelState = isUnfolded();
    if (_rightPanelState) onUpBtnTouch();
}

void ToolbarPanel::showFlagQueueBtn() {
    GC_PANEL_GUARD();
    if (engine::Node* button = getChildByName("mainPanel/queueBtnBg")) button->setVisible(true);
    for (int i = 0; i < 2; ++i) {
        engine::Node* panel = getChildByName(i == 0 ? "funcPanel1" : "funcPanel4");
        // MoveTo ends at the recorded home even when the outward slide was cut short, and for
        // "funcPanel4" at the height the current scene needs.
        if (panel)
            panel->runAction(
                engine::MoveTo::create(SLIDE_SECONDS, i == 0 ? _posTable[0] : sidePanelHome()));
    }
    if (_rightPanelState) onUpBtnTouch();
}

bool ToolbarPanel::isUnfolded() {
    GC_PANEL_GUARD(false);
    engine::Node* fold = getChildByName("funcPanel3/upBtn");
    // The property is the fold state, not the button's own visibility. Until the first toggle it
    // is unset and counts as unfolded.
    return fold && fold->getProperty("isVisible").asBool(true);
}

void ToolbarPanel::onUpBtnTouch() {
    GC_PANEL_GUARD();
    engine::Node* fold = getChildByName("funcPanel3/upBtn");
    if (!fold) return;
    // The method is a pure toggle, so callers that want a certain state check it first.
    const bool unfold = !isUnfolded();
    fold->setProperty("isVisible", unfold);
    // Touches are switched at once, without waiting for the fades, so a button that is still
    // fading out no longer reacts.
    for (const char* name :
         {"lotteryEpBtn/btn", "activBtn/btn", "openServerBtn", "treasureBtn/btn", "shopBtn/btn",
          "noticeBtn/btn", "activityCenter/btn", "legionGiftBtn/btn"}) {
        if (auto* button =
                dynamic_cast<engine::Widget*>(getChildByName(std::string("funcPanel3/") + name)))
            button->setTouchEnabled(unfold);
    }
    fold->setScaleX(unfold ? 1 : -1);
    // The first group is ordered by its vertical distance from the fold button, the second by its
    // horizontal one. Both calls start their delays at 0 and so run side by side.
    fadeGroup({"activBtn", "openServerBtn", "treasureBtn", "shopBtn"}, false, unfold);
    fadeGroup({"noticeBtn", "legionGiftBtn", "activityCenter"}, true, unfold);
}

void ToolbarPanel::fadeGroup(const std::vector<std::string>& names, bool alongX, bool show) {
    GC_PANEL_GUARD();
    using namespace engine;
    Node* fold = getChildByName("funcPanel3/upBtn");
    if (!fold) return;
    std::vector<std::pair<double, Node*>> group;
    for (const std::string& name : names) {
        Node* node = getChildByName("funcPanel3/" + name);
        if (!node) continue;
        // Distance is absolute, so it does not matter on which side of the fold button a node
        // lies. Nodes at equal distance keep the order of the names, as the sort is stable.
        const double distance = alongX ? std::abs(node->getPositionX() - fold->getPositionX())
                                       : std::abs(node->getPositionY() - fold->getPositionY());
        group.emplace_back(distance, node);
    }
    // Unfolding starts at the far end, folding next to the fold button.
    std::stable_sort(group.begin(), group.end(), [show](const auto& a, const auto& b) {
        return show ? a.first > b.first : a.first < b.first;
    });
    double delay = 0;
    for (const auto& [distance, node] : group) {
        // A quick second tap would otherwise leave the earlier sequence running, and its final
        // Hide could remove a button that is being unfolded.
        node->stopAllActions();
        if (show) {
            node->setVisible(true);
            // The node is made visible right away but must wait out its delay, so it starts
            // transparent instead of flashing up at full opacity.
            node->setOpacity(0);
            node->runAction(
                Sequence::create(DelayTime::create(delay), FadeIn::create(FOLD_STEP_SECONDS)));
        } else {
            node->runAction(Sequence::create(DelayTime::create(delay),
                                             FadeOut::create(FOLD_STEP_SECONDS), Hide::create()));
        }
        // The steps follow one another: with four nodes they start at 0, 0.1, 0.2 and 0.3 seconds,
        // and the last ends at 0.4. Missing nodes were never added and leave no gap.
        delay += FOLD_STEP_SECONDS;
    }
}

void ToolbarPanel::isShowToolBtn(bool hide) {
    GC_PANEL_GUARD();
    using namespace engine;
    std::vector<Node*> faded;
    for (const char* name : {"funcPanel1", "funcPanel2", "funcPanel3", "mainPanel/queueBtnBg"})
        if (Node* node = getChildByName(name)) faded.push_back(node);
    Node* side = getChildByName("funcPanel4");
    // Stopping everything first also cancels a pending "hideToolGroups" callback, so a finger
    // lifted early does not have its groups hidden afterwards.
    for (Node* node : faded) node->stopAllActions();
    if (side) side->stopAllActions();
    if (hide) {
        // Lifting the finger brings back what the scene and the player allowed
        // before it, not every group: a new player's groups and the helper group
        // above level 20 stay hidden.
        if (_shownBeforeStepAside.empty()) {
            // The snapshot is taken only when none is pending. A second hide call would otherwise
            // record groups that are already hidden, and they would not come back.
            for (Node* node : faded) _shownBeforeStepAside[node] = node->isVisible();
            if (side) _shownBeforeStepAside[side] = side->isVisible();
        }
        // The timings meet: these groups wait 0.2 seconds and fade for 0.3, while "funcPanel4"
        // waits 0.3 and slides for 0.2. Both end at 0.5 seconds, when the callback hides them all.
        for (Node* node : faded)
            node->runAction(Sequence::create(DelayTime::create(FADE_DELAY_SECONDS),
                                             FadeTo::create(FADE_SECONDS, 0)));
        if (!side) return;
        // The callback runs half a second later, so it holds weak references and skips nodes that
        // have gone by then.
        std::vector<WeakRef<Node>> all;
        for (Node* node : faded) all.emplace_back(node);
        all.emplace_back(side);
        side->runAction(
            Sequence::create(DelayTime::create(FADE_SECONDS),
                             MoveBy::create(SLIDE_SECONDS, {-side->getContentSize().width, 0}),
                             CallFunc::create(Callback::bind(
                                 this,
                                 [all] {
                                     for (const auto& node : all)
                                         if (Node* n = node.get()) n->setVisible(false);
                                 },
                                 "hideToolGroups"))));
        return;
    }
    // Taking the map out leaves it empty, which lets the next hide call record a fresh snapshot.
    // The node pointers serve only as lookup keys.
    const std::map<const Node*, bool> before = std::exchange(_shownBeforeStepAside, {});
    auto wasShown = [&before](Node* node) {
        auto found = before.find(node);
        // A node without an entry, as when nothing was hidden before, keeps its present
        // visibility.
        return found == before.end() ? node->isVisible() : found->second;
    };
    for (Node* node : faded) {
        node->setVisible(wasShown(node));
        // Opacity returns to full for hidden groups too, so they are not transparent when
        // something shows them later.
        node->runAction(FadeTo::create(FADE_SECONDS, 255));
    }
    if (!side) return;
    side->setVisible(wasShown(side));
    // The slide may have stopped anywhere, so the target is the scene's home position and not a
    // move back by the width.
    side->runAction(MoveTo::create(FADE_SECONDS, sidePanelHome()));
}

void ToolbarPanel::setQueueWorkCount() {
    GC_PANEL_GUARD();
    auto* soldier = proxy<SoldierAccess>();
    // Without a soldier proxy the count is 0, which hides the red dot.
    const int64_t count = soldier ? soldier->getQueueWorkCount() : 0;
    engine::Node* dot = getChildByName("mainPanel/queueBtnBg/redDot");
    if (!dot) return;
    dot->setVisible(count > 0);
    if (auto* number = child<engine::Text>("mainPanel/queueBtnBg/redDot/workCountTxt"))
        number->setString(component::badgeCountText(count, "queue count"));
}

engine::Vec2 ToolbarPanel::getBtnItem5Pos() {
    GC_PANEL_GUARD(engine::Vec2{});
    engine::Node* bag = getChildByName("mainPanel/btnListView/btnItem5/btn");
    // The result is the button's anchor point in world coordinates, or the origin when the button
    // is missing.
    return bag ? bag->convertToWorldSpaceAR({0, 0}) : engine::Vec2{};
}

void ToolbarPanel::onTeamTargetTouch() {
    GC_PANEL_GUARD();
    openModule(std::string(ModuleName::TeamModule), Value("workTarget"));
}

void ToolbarPanel::isCanBuyVipBuilding(int64_t price) {
    GC_PANEL_GUARD();

    // The price is kept for onBuyVipBuildingSure, which runs only once the player confirms and
    // gets no arguments.
    _price = price;
    // If the text cannot be formatted the box still opens, with an empty question.
    const std::string question =
        framework::formatPrintf(getTextWord(BUY_QUEUE_TEXT), {Value(price)}).value_or("");
    showMessageBox(question, take<&ToolbarPanel::onBuyVipBuildingSure>(), {}, "购买", "取消");
}

void ToolbarPanel::onBuyVipBuildingSure() {
    GC_PANEL_GUARD();
    // Gold is read at the moment of confirming, as it may have changed while the box was open.
    // Gold equal to the price is enough.
    if (roleValue(P::POWER_gold) < _price) {
        // The recharge prompt belongs to the shop; its screen stands in for it.
        openModule(std::string(ModuleName::RechargeModule));
        return;
    }
    // Nothing is bought or deducted here; the event hands the confirmed purchase to its listeners.
    dispatchEvent(ToolbarEvent::BUY_VIP_INFO_SURE);
}

}  // namespace game
