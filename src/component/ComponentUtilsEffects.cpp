// The attribute-change effects and the notice banner of ComponentUtils.
#include "component/ComponentUtils.h"

#include <optional>
#include <string>
#include <utility>

#include "component/UICCBLayer.h"
#include "component/UIFightNumGroup.h"
#include "component/UiServices.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/ImageView.h"
#include "framework/log/Logger.h"
#include "framework/module/GameStateInterface.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/const/GameConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/PresentationTunings.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/access/RoleAccess.h"

namespace component {

namespace {

using engine::Value;

// The effects look this layer up when they start rather than when they are requested, so one that
// has waited in the queue uses the layer present at its turn.
constexpr const char* POP_LAYER = "popLayer";

engine::Color4B opaque(const engine::Color3B& c) { return {c.r, c.g, c.b, 255}; }

engine::RefPtr<engine::Label> label(const std::string& text, int fontSize,
                                    const engine::Color3B& color, const engine::Vec2& anchor) {
    auto label = engine::Label::create(text, {}, fontSize);
    label->setTextColor(opaque(color));
    label->setAnchorPoint(anchor);
    return label;
}

// A callback for an action on a node: held weakly by the node's action, so it
// does not keep the utilities alive.
template <class F>
engine::Callback bound(const engine::Ref* owner, F&& fn) {
    return engine::Callback::bind(owner, std::forward<F>(fn));
}

}  // namespace

// Must run before the role takes over the pushed change. The old value is read from the role, so
// if the role already held the new one the delta would be 0 and nothing would play. With 1200
// stored and 1500 pushed, the delta is 300. Attributes other than capacity and level end here
// without an effect.
void ComponentUtils::roleInfoDifEffect(const EffectStage& stage, const game::RoleAccess& role,
                                       const Value& change) {
    namespace PlayerPowerDefine = game::PlayerPowerDefine;
    const int attribute = static_cast<int>(change["typeid"].asInt());
    const int64_t oldValue = role.getRoleAttrValue(attribute);
    const int64_t newValue = change["value"].asInt();
    const int64_t delta = newValue - oldValue;
    if (delta == 0) return;
    if (attribute == PlayerPowerDefine::POWER_highestCapacity) {
        showCapactityAction(
            stage,
            Value::map({{"dt", delta}, {"fightingVar", newValue}, {"fightingOldVar", oldValue}}),
            CAPACITY_X, CAPACITY_Y);
    } else if (attribute == PlayerPowerDefine::POWER_level) {
        showLvUpAction(stage, newValue);
    }
}

void ComponentUtils::showLvUpAction(const EffectStage& stage, int64_t level) {
    // The lambda keeps its own copy of the stage, because the caller's reference may be gone by
    // the time the queue runs the effect.
    stage.queue.addEffect(
        game::EffectQueueType::LEVEL_UP,
        bound(this, [this, stage](const Value& data) { runLvUpAction(stage, data); }),
        Value::map({{"level", level}}));
}

// A timer ends this effect, not the panel's own animation: after LEVEL_UP_MS it clears the flag,
// reports completion to the queue and closes the panel. A path that skipped completeEffect would
// leave the queue without word that the effect is over.
void ComponentUtils::runLvUpAction(const EffectStage& stage, const Value&) {
    engine::Node* popLayer = stage.state.getLayer(POP_LAYER);
    const engine::Size win = engine::Director::current()->getWinSize();
    _lvUpPanel = UICCBLayer::create(stage.services.files, "rgb-grade-promotion", popLayer);
    _lvUpPanel->setPosition(win.width * game::LvUp::X, win.height * game::LvUp::Y);
    _playLevelAction = true;
    // The timer holds this panel by its own reference. If finalizeAction has cleared _lvUpPanel,
    // or a later level-up has replaced it, the timer still closes the panel it was started for.
    engine::RefPtr<UICCBLayer> panel = _lvUpPanel;
    // Refers to the manager itself, so the timer's lambda does not depend on the stage parameter,
    // which is out of reach once this method returns.
    game::EffectQueueManager& queue = stage.queue;
    _timers.addOnce(LEVEL_UP_MS,
                    bound(this,
                          [this, panel, &queue] {
                              _playLevelAction = false;
                              queue.completeEffect();
                              panel->finalize();
                          }),
                    this);
}

void ComponentUtils::showCapactityAction(const EffectStage& stage, const Value& powerChange,
                                         double x, double y) {
    // The change and the position are captured by value, since the effect may start long after
    // this call. Both the old and the new capacity travel in the change, so the role's current
    // value is not read again at that point.
    stage.queue.addEffect(game::EffectQueueType::CAPACTITY,
                          bound(this, [this, stage, powerChange, x, y] {
                              realShowCapactityAction(stage, powerChange, x, y);
                          }));
}

// Builds three parts around one position: the text with the difference, the node for the rolling
// number and the animated layer behind it. showFightingChangeAction then runs them and calls back
// when they are gone, which is where _isShowNotice falls and the queue hears of completion.
void ComponentUtils::realShowCapactityAction(const EffectStage& stage, const Value& powerChange,
                                             double x, double y) {
    using Tuning = game::FightingActionCapConfig;
    _audio.playEffect("yx_power");
    _isShowNotice = true;
    engine::Node* popLayer = stage.state.getLayer(POP_LAYER);
    const int64_t delta = powerChange["dt"].asInt();
    auto changeNode = engine::Node::create();
    changeNode->setPosition(x, y + Tuning::POSITION_Y);
    // Stays hidden until the Show step of the sequence in showFightingChangeAction; otherwise the
    // difference would already stand there while the first delay runs.
    changeNode->setVisible(false);
    auto changeText = label(
        Tuning::changeText(delta).text, Tuning::FONT_SIZE,
        delta > 0 ? framework::ColorUtils::wordGreenColor : framework::ColorUtils::wordRedColor,
        {0, 0.5});
    changeText->setPosition(100, -20);
    changeNode->addChild(changeText);
    auto numberNode = engine::Node::create();
    numberNode->setPosition(x + Tuning::POSITION_X, y - 20 + Tuning::POSITION_Y);
    auto effect = UICCBLayer::create(stage.services.files, "rgb-fighting", popLayer);
    // Placed relative to the number node, so moving that node moves the effect with it: a number
    // node at (300, 200) puts the effect at (370, 192).
    effect->setPosition(numberNode->getPositionX() + 70, numberNode->getPositionY() - 8);
    effect->setVisible(true);
    if (popLayer) {
        popLayer->addChild(changeNode);
        popLayer->addChild(numberNode);
    }
    game::EffectQueueManager& queue = stage.queue;
    showFightingChangeAction(stage.services, numberNode.get(), powerChange, changeNode.get(),
                             bound(this,
                                   [this, &queue] {
                                       _isShowNotice = false;
                                       queue.completeEffect();
                                   }),
                             effect.get());
}

// The life of all three parts hangs on one sequence run by changeNode: wait, appear, rise by
// FLY_HIGHT, hold, then clean up. If changeNode goes away before the last step, the cleanup and
// done do not run from here.
void ComponentUtils::showFightingChangeAction(UiServices& services, engine::Node* numberNode,
                                              const Value& powerChange, engine::Node* changeNode,
                                              const engine::Callback& done,
                                              UICCBLayer* effectLayer) {
    using Tuning = game::FightingActionCapConfig;
    // Kept in a member because the number group has to outlive this call. The next capacity effect
    // replaces it.
    _zhanliNum = engine::make<UIFightNumGroup>(_timers, services.layouts, services.random,
                                               numberNode, powerChange["fightingOldVar"].asInt(),
                                               powerChange["fightingVar"].asInt());
    // Nodes are held weakly, because changeNode owns the action and the action owns the callback;
    // a strong reference back to changeNode would form a cycle. The effect layer is held strongly
    // so that it can still be finalized at the end.
    engine::WeakRef<engine::Node> number(numberNode);
    engine::RefPtr<UICCBLayer> effect(effectLayer);
    changeNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(Tuning::TIME_THREE / 10), engine::Show::create(),
        engine::MoveBy::create(Tuning::FLY_TIME, {0, Tuning::FLY_HIGHT}),
        engine::DelayTime::create(Tuning::END_TIME + 1.2),
        engine::CallFunc::create(
            bound(this, [number, effect, done, change = engine::WeakRef<engine::Node>(changeNode)] {
                if (engine::Node* node = change.get()) node->removeFromParent();
                if (engine::Node* node = number.get()) node->removeFromParent();
                if (effect) effect->finalize();
                // Comes last, so whatever the completion sets off starts after this effect's nodes
                // and layer have been taken down.
                done();
            }))));
}

// Lifts the node by FLY_HIGHT over FLY_TIME and then takes it off its parent. Callers hand the
// node over: flyExp and showAddEnergyAction do nothing more with it afterwards.
void ComponentUtils::showGetRewardAction(engine::Node* node) {
    using Tuning = game::RewardActionConfig;
    engine::WeakRef<engine::Node> target(node);
    node->runAction(
        engine::Sequence::create(engine::MoveBy::create(Tuning::FLY_TIME, {0, Tuning::FLY_HIGHT}),
                                 engine::CallFunc::create(bound(this, [target] {
                                     if (engine::Node* n = target.get()) n->removeFromParent();
                                 }))));
}

namespace {

// The new value of the attribute in a push's diffs, if it carries one.
std::optional<int64_t> pushedValue(const Value& push, int attribute) {
    // The first matching diff wins. An absent attribute gives nullopt, which callers can tell
    // apart from a pushed value of 0.
    for (const Value& diff : push["diffs"].items())
        if (diff["typeid"].asInt() == attribute) return diff["value"].asInt();
    return std::nullopt;
}

constexpr double EXP_FLY_X = 200, EXP_FLY_Y = 480;
constexpr int ENERGY_FLY_DELAY_MS = 60;

}  // namespace

// Like roleInfoDifEffect, needs the role still at its old values, since the gain is the pushed
// experience minus the stored one. A push without experience is ignored, even if it carries a
// level.
void ComponentUtils::showGetExpAction(const EffectStage& stage, const game::RoleAccess& role,
                                      const Value& push) {
    namespace PlayerPowerDefine = game::PlayerPowerDefine;
    const std::optional<int64_t> exp = pushedValue(push, PlayerPowerDefine::POWER_exp);
    if (!exp) return;
    const std::optional<int64_t> level = pushedValue(push, PlayerPowerDefine::POWER_level);
    const int64_t gain = *exp - role.getRoleAttrValue(PlayerPowerDefine::POWER_exp);
    // A gain of zero or less is only accepted together with a level, because experience starts
    // again from a low number after a level-up and the plain difference can then be negative.
    if (gain <= 0 && !level) {
        framework::logger::error("=====经验没变=等级没变==power也发==:%d===", gain);
        return;
    }
    int64_t amount = gain;
    if (level) {
        // Adds what each completed level required, from the old level up to but not including the
        // new one. Going from level 5 with 80 to level 6 with 10, where the row of level 5 says
        // 100, gives 10 - 80 + 100 = 30. If the pushed level equals the stored one, the loop adds
        // nothing.
        for (int64_t l = role.getRoleAttrValue(PlayerPowerDefine::POWER_level); l < *level; ++l)
            amount += stage.services.configData.getInfoFindByOneKey("CommanderConfig", "leve", Value(l))
                          .getInt("exp");
    }
    if (amount <= 0) {
        framework::logger::error("经验变化的量为:%d", amount);
        return;
    }
    if (!stage.state.isGuideRunning()) {
        flyExp(stage, amount);
        return;
    }
    // While a guide runs the flight is only postponed. The amount is already worked out, so a role
    // updated during the wait does not change the number shown.
    _timers.addOnce(_config.guideParams.DELAY_FLY_TIME,
                    bound(this, [this, stage, amount] { flyExp(stage, amount); }), this);
}

void ComponentUtils::flyExp(const EffectStage& stage, int64_t amount) {
    engine::Node* popLayer = stage.state.getLayer(POP_LAYER);
    if (!popLayer) return;
    auto node = engine::Node::create();
    auto background = stage.services.textures.createImageView("images/gui/bg_exp.png");
    background->setAnchorPoint({0, 0.5});
    background->setPosition(0, 0);
    node->addChild(background);
    auto text = label("+" + std::to_string(amount), game::RewardActionConfig::FONT_SIZE,
                      framework::ColorUtils::wordGreenColor, {0, 0.5});
    // The text begins 73 to the right of the node's origin, over the background, which starts at
    // 0. Both are anchored at the middle of their left edge and so share one centre line.
    text->setPosition(43 + 30, 0);
    node->addChild(text);
    node->setPosition(EXP_FLY_X, EXP_FLY_Y);
    popLayer->addChild(node);
    showGetRewardAction(node.get());
}

// Lays out word, plus sign and digits from left to right at 0, 62 and 82 under one node, so the
// whole group flies and disappears together.
void ComponentUtils::showAddEnergyAction(const EffectStage& stage, int64_t value, double x,
                                         double y) {
    engine::Node* popLayer = stage.state.getLayer(POP_LAYER);
    if (!popLayer) return;
    auto node = engine::Node::create();
    for (auto [image, at] : {std::pair{"images/common/word_exp.png", 0.0},
                             std::pair{"images/common/exp_plus.png", 62.0}}) {
        auto picture = stage.services.textures.createImageView(image);
        picture->setAnchorPoint({0, 0.5});
        picture->setPosition(at, 0);
        node->addChild(picture);
    }
    engine::RefPtr<engine::LabelAtlas> digits = createTextAtlas(node.get(), "num_exp_plus", 18, 27);
    digits->setString(std::to_string(value));
    digits->setAnchorPoint({0, 0.5});
    digits->setPosition(82, 0);
    node->setPosition(x, y);
    popLayer->addChild(node);
    engine::WeakRef<engine::Node> target(node.get());
    // DelayTime counts in seconds, so the 60 ms become 0.06. The node is checked again after the
    // wait, as it may have been removed meanwhile.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(ENERGY_FLY_DELAY_MS / 1000.0),
        engine::CallFunc::create(bound(this, [this, target] {
            if (engine::Node* n = target.get()) showGetRewardAction(n);
        }))));
}

// Drops the panel reference and empties the flag, which leaves it unset rather than false. A
// running level-up timer keeps its own reference to the panel.
void ComponentUtils::finalizeAction() {
    _lvUpPanel = nullptr;
    _playLevelAction.reset();
}

// Puts up the banner in two parts on the same layer: _noticeNode with background and name, and
// _noticeClipping with the message that scrolls. The message waits NOTICE_PAUSE_MS, moves out to
// the left, and endNotice then clears up and calls done.
void ComponentUtils::showNotice(const EffectStage& stage, const Value& notice,
                                const engine::Callback& done) {
    // A notice that cannot be shown still calls done, here and when the layer is missing, so a
    // caller waiting to send the next one is not left hanging.
    if (!notice.has("name")) {
        if (done) done();
        return;
    }
    engine::Node* popLayer = stage.state.getLayer(POP_LAYER);
    if (!popLayer) {
        if (done) done();
        return;
    }
    _noticeDone = done;
    _noticeNode = engine::Node::create();
    // Cancels the adaptive scale: at a scale of 1.25 the node gets 0.8.
    _noticeNode->setScale(1 / framework::NodeUtils::getAdaptiveScale());
    _noticeNode->setPosition(NOTICE_X, NOTICE_Y);
    popLayer->addChild(_noticeNode);

    const int64_t type = notice["type"].asInt();
    // The four types 3361 to 3364 have a picture of their own, so 3362 uses bg3362.png; the rest
    // share bg_1.png.
    const std::string background =
        type >= 3361 && type <= 3364 ? "images/especialGoodsUse/bg" + std::to_string(type) + ".png"
                                     : std::string("images/especialGoodsUse/bg_1.png");
    auto bg = stage.services.textures.createScale9ImageView(background, {});
    bg->setContentSize({400, 405});
    bg->setAnchorPoint({0, 0.5});
    bg->setPosition(-20, 0);
    _noticeNode->addChild(bg);

    auto name =
        label(notice["name"].asText() + ":", 24, framework::ColorUtils::wordGreenColor, {0, 1});
    name->setPosition(40, 15);
    _noticeNode->addChild(name);
    // The message starts where the name ends, so the width is measured once the label has its
    // text. A name 90 wide puts both the stencil and the message at x = -70.
    const double nameWidth = name->getContentSize().width;

    auto stencil = stage.services.textures.createSprite("images/common/uiBg_4.png");
    stencil->setAnchorPoint({0, 1});
    stencil->setPosition(-160 + nameWidth, -8);
    // Only what lies over the stencil is drawn. The message starts at the stencil's left edge, so
    // its beginning can be read during the pause and its tail comes into view as the text moves
    // left.
    _noticeClipping = engine::ClippingNode::create(stencil);
    _noticeClipping->setAlphaThreshold(0);
    _noticeClipping->setPosition(NOTICE_CLIP_X, NOTICE_CLIP_Y);
    popLayer->addChild(_noticeClipping);

    _noticeContent =
        label(notice["mess"].asText(), 24, framework::ColorUtils::wordWhiteColor, {0, 1});
    _noticeContent->setPosition(nameWidth - 160, -5);
    _noticeClipping->addChild(_noticeContent);
    _timers.addOnce(NOTICE_PAUSE_MS, engine::Callback::of<&ComponentUtils::onUpdate>(this), this);
}

void ComponentUtils::onUpdate() { moveText(); }

void ComponentUtils::moveText() {
    // The banner may have been removed during the pause before the timer fired.
    if (!_noticeContent) return;
    const double width = _noticeContent->getContentSize().width;
    const engine::Vec2 from = _noticeContent->getPosition();
    // The time follows the width, so long and short messages move at about the same speed. A text
    // 500 wide travels 510 in 500 / NOTICE_SPEED seconds; the extra 10 takes its end past the
    // starting edge.
    _noticeContent->runAction(engine::Sequence::create(
        engine::MoveTo::create(width / NOTICE_SPEED, {from.x - width - 10, from.y}),
        engine::CallFunc::create(engine::Callback::of<&ComponentUtils::endNotice>(this))));
}

// Can be called in any state, since each part is checked first. It leaves _noticeDone alone;
// endNotice and finalizeNotice decide how that is called.
void ComponentUtils::removeNotice() {
    if (_noticeContent) _noticeContent->setString("");
    if (_noticeClipping) _noticeClipping->removeFromParent();
    if (_noticeNode) _noticeNode->removeFromParent();
    _noticeContent = nullptr;
    _noticeClipping = nullptr;
    _noticeNode = nullptr;
}

void ComponentUtils::endNotice() {
    removeNotice();
    // The callback is taken out of the member before it runs, because it may show the next notice
    // at once, and that stores a new _noticeDone and new nodes. Clearing either after the call
    // would wipe out the new banner's.
    const engine::Callback done = std::exchange(_noticeDone, {});
    if (done) done();
}

void ComponentUtils::finalizeNotice() {
    // No node means no banner is up.
    if (!_noticeNode) return;
    removeNotice();
    // The role proxy's notice queue lives for the run and waits for this call;
    // it runs once this state has gone, so the next banner finds the new one.
    const engine::Callback done = std::exchange(_noticeDone, {});
    // The posted task carries its own copy of the callback and does not touch this object, which
    // may be gone by then. Without a director there is no main queue, and the callback is dropped.
    if (done && engine::Director::current()) {
        engine::Director::current()->getMainQueue().post([done] { done(); }, "notice done");
    }
}

}  // namespace component
