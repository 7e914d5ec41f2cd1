/*
 * Shows the contents of one exploit box in a popup and lets the player claim it. The owner calls
 * updateInfos for each box; that stores the proxy and close callback, draws the goods and decides
 * whether the button may claim. The stored box id carries that decision to the button's handler,
 * and every way of closing goes through hide, which tells the owner.
 */
#include "modules/task/panel/TaskShowGoodsPanel.h"

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/utils/NodeUtils.h"
#include "game/Game.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/RewardManager.h"
#include "game/proxy/TaskProxy.h"

namespace game {

using engine::Value;

TaskShowGoodsPanel::TaskShowGoodsPanel(Game& game, engine::Node* parent, framework::BasicPanel& owner)
    : Ref("TaskShowGoodsPanel"),
      _game(game),
      _owner(owner),
      _shell(game.uiServices(), parent, LAYOUT, TITLE, engine::Callback::of<&TaskShowGoodsPanel::hide>(this)) {
    component::UiServices& services = game.uiServices();
    _shell.frame()->setContentHeight(CONTENT_HEIGHT);
    if (engine::Widget* main = getChildByName("mainPanel")) {
        // A touch on the popup's body closes it, just as the frame's own close does.
        main->setTouchEnabled(true);
        services.utils.addTouchEventListener(main, engine::Callback::of<&TaskShowGoodsPanel::hide>(this));
    }
    if (engine::Widget* sure = getChildByName("mainPanel/sureBtn"))
        services.utils.addTouchEventListener(sure, engine::Callback::of<&TaskShowGoodsPanel::onSureBtnTouch>(this));
}

// finalize may already have been called by the owner, so the shell's finalize has to bear a second
// call.
TaskShowGoodsPanel::~TaskShowGoodsPanel() { finalize(); }

void TaskShowGoodsPanel::finalize() {
    _shell.finalize();
}

engine::Widget* TaskShowGoodsPanel::getChildByName(const std::string& path) const { return _shell.getChildByName(path); }

bool TaskShowGoodsPanel::isVisible() const { return _shell.isVisible(); }

// The proxy is kept as a plain pointer and must outlive the popup's use of it. The button state
// and _boxId are set together: a null id means there is nothing to claim.
void TaskShowGoodsPanel::updateInfos(const Value& box, TaskProxy& tasks, engine::Callback onClose) {
    _tasks = &tasks;
    _onClose = std::move(onClose);
    if (!_shell.frame()) return;
    _shell.show();
    updateGoods(box);
    auto* sure = dynamic_cast<engine::Button*>(getChildByName("mainPanel/sureBtn"));
    if (!sure) return;
    sure->setTitleText(CLAIM_TITLE);
    framework::NodeUtils::setEnable(sure, false);
    _boxId = Value();
    // For a box that needs 50, a value of 40 leaves the button off and the id null, while 60 turns
    // it on and stores the id.
    if (tasks.getExploitValue() >= box["activeneed"].asInt()) {
        framework::NodeUtils::setEnable(sure, true);
        _boxId = box["ID"];
    }
    // Runs after the points check so that it can overrule it: a box already claimed has enough
    // points too, but must not be claimed again.
    for (const Value& claimed : tasks.getExploitHasget().items()) {
        if (claimed.asInt() != box["ID"].asInt()) continue;
        framework::NodeUtils::setEnable(sure, false);
        sure->setTitleText(CLAIMED_TITLE);
        _boxId = Value();
    }
}

void TaskShowGoodsPanel::updateGoods(const Value& box) {
    auto* list = dynamic_cast<engine::ListView*>(getChildByName("mainPanel/ListView_1"));
    engine::Widget* background = getChildByName("mainPanel/bgImg");
    engine::Widget* sure = getChildByName("mainPanel/sureBtn");
    if (!list || !background || !sure) return;
    Value rewards = _game.rewardManager().jsonRewardGroupToArray(box["fixreward"].asText());
    // The experience is not part of fixreward; its amount is looked up by the box's level and
    // added as the last reward.
    if (box["expreward"].asInt() == 1) {
        const int64_t experience =
            _game.services().configData().getConfigById("ActiveExpConfig", box["lv"]).getInt("activelv");
        rewards.push(Value::map({{"power", EXPERIENCE_POWER}, {"typeid", EXPERIENCE}, {"num", experience}}));
    }
    component::ComponentUtils::renderAllGoods(_game.uiServices(), list, background, _shell.frame(), sure, rewards,
                                              &_owner);
}

void TaskShowGoodsPanel::onSureBtnTouch() {
    // The id is checked here as well, so a touch on a box that cannot be claimed sends nothing and
    // just closes the popup. It closes without waiting for the server's answer.
    if (_tasks && !_boxId.isNull()) _tasks->onTriggerNet190004Req(_boxId.asInt());
    hide();
}

void TaskShowGoodsPanel::hide() {
    _shell.hide();
    // The callback is kept after the call, so each hide runs it again until updateInfos replaces
    // it.
    if (_onClose) _onClose();
}

}  // namespace game
