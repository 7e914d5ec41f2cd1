/*
 * Shows a guide's step either as a dialogue or as a circle, arrow and tip at a target, and holds
 * back the answering touch until the animation is over. updateDialogueInfo and updateAreaClick
 * store the step's callback in _nextcallback, and onRootTouch fires it once. For a target,
 * layoutGuideArea computes the places, flyTo moves the group there, and onFlightEnd fades the tip
 * in and starts the pulse. Animations begin with blockTouch, whose timer ends the running guide
 * unless acceptTouch comes first.
 */
#include "modules/guide/panel/GuidePanel.h"

#include <algorithm>
#include <cmath>

#include "component/UIMessageBox.h"
#include "engine/action/Actions.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/module/GameStateInterface.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/manager/TimerManager.h"
#include "game/manager/guide/Guide.h"
#include "game/manager/guide/GuideManager.h"

namespace game {

namespace {
constexpr double MASK_SIZE = 5000;
constexpr int MASK_Z = -1;

TimerManager& timersOf(framework::BasicView& view) { return view.services()->timerManager(); }

// Null without a Game or when its guides object is of another type, so callers test the result.
GuideManager* guidesOf(framework::BasicView& view) {
    Game* game = gameOf(view.getState());
    return game ? dynamic_cast<GuideManager*>(game->guides()) : nullptr;
}
}  // namespace

GuidePanel::GuidePanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, engine::Value(), nullptr, false, "GuidePanel") {}

// A pure calculation. The offsets it returns are relative to the target's position, which becomes
// the origin of areaClickPanel once the flight ends. adaptiveScale must not be zero, since it is
// divided by.
GuideAreaLayout layoutGuideArea(const GuideAreaInput& in) {
    GuideAreaLayout out;
    const double h = in.size.height;
    const double w = in.size.width;
    const double k = h / GuidePanel::CIRCLE_HEIGHT;
    out.circleScale = k + GuidePanel::CIRCLE_EXTRA_SCALE;
    // Leads from the target's anchor to its centre: a width of 100 gives 50 for anchor 0, 0 for
    // anchor 0.5 and -50 for anchor 1.
    out.dx = (0.5 - in.anchor.x) * w;
    out.dy = (0.5 - in.anchor.y) * h;
    // A given direction counts by its sign, with 0 taken as up. Otherwise a target above the
    // middle of the design gets its arrow below, and one at or under the middle gets it above.
    if (in.arrowDir) {
        out.direction = *in.arrowDir < 0 ? -1 : 1;
    } else {
        out.direction = in.target.y > GuidePanel::DESIGN_MID_Y ? -1 : 1;
    }
    const double d = out.direction;
    const double a = d < 0 ? in.adaptiveScale : 1 / in.adaptiveScale;
    // The cap keeps the arrow from drifting too far from the centre of a tall target.
    const double r = std::min(h * k / 2 + in.arrowHeight / 2, GuidePanel::ARROW_MAX_DISTANCE);
    out.arrowY = out.dy + r * d;
    // The tip lies beyond the arrow on the same side: an arrow 60 high and a text 20 high put
    // their centres 40 apart before the nudge. The gap that follows goes by the sign of v, not by
    // the direction.
    const double v = out.arrowY + (in.arrowHeight / 2 + in.tipTextHeight / 2) * d - GuidePanel::TIP_NUDGE * a * d;
    out.tipY = v > 0 ? v + GuidePanel::TIP_GAP : v - GuidePanel::TIP_GAP;
    out.tipWidth = std::max(in.tipTextWidth + GuidePanel::TIP_PADDING, GuidePanel::TIP_MIN_WIDTH);
    const double screenWidth = GuidePanel::DESIGN_WIDTH / in.adaptiveScale;
    const double half = out.tipWidth / 2;
    out.tipX = out.dx;
    // Pushes the tip back inside the screen. With dx 0 and half 100, a target at x 30 would start
    // the tip at -70, so tipX becomes 70 and the tip spans 0 to 200. On a screen 640 wide, a
    // target at 600 would end it at 700, so tipX becomes -60. A tip too wide for both edges is
    // aligned to the left one.
    if (in.target.x + out.dx - half < 0) {
        out.tipX += half - in.target.x - out.dx;
    } else if (in.target.x + out.dx + half > screenWidth) {
        out.tipX -= in.target.x + out.dx + half - screenWidth;
    }
    return out;
}

// Each limit belongs to the farther band: exactly 300 flies at SPEED2 and exactly 600 at SPEED3.
double guideFlightSeconds(double distance) {
    const double speed = distance < 300   ? GuideParams::SPEED1
                         : distance < 600 ? GuideParams::SPEED2
                                          : GuideParams::SPEED3;
    return distance / speed;
}

void GuidePanel::initPanel() {
    BasicPanel::initPanel();
    engine::Node* group = getChildByName("areaClickPanel");
    engine::Node* shape = getChildByName("areaClickPanel/clipNode");
    // If either node is absent, _hole and _mask stay null, which is why their later uses test
    // them.
    if (group && shape) {
        shape->setVisible(false);
        _hole = engine::DrawNode::create();
        _mask = engine::ClippingNode::create(_hole);
        // Inverted, the clipping keeps the layer everywhere except where _hole is drawn.
        _mask->setInverted(true);
        auto dim = engine::LayerColor::create({0, 0, 0, 0}, MASK_SIZE, MASK_SIZE);
        // Centres the layer on the group's origin, 2500 to each side, so it still surrounds the
        // target as the group moves.
        dim->setPosition(-MASK_SIZE / 2, -MASK_SIZE / 2);
        _mask->addChild(dim);
        _mask->setVisible(false);
        group->addChild(_mask, MASK_Z);
    }
    for (const char* part : {"areaClickPanel", "onlyDialogPanel", "dialogPanel"}) {
        if (engine::Node* node = getChildByName(part)) node->setVisible(false);
    }
}

void GuidePanel::registerEvents() {
    BasicPanel::registerEvents();
    component::TouchOptions silent;
    silent.silent = true;
    addTouchEventListener(dynamic_cast<engine::Widget*>(getPanelRoot()), take<&GuidePanel::onRootTouch>(), silent);
    // The skip button has its own listener and its handler does not test _isNotTouch, so skipping
    // works while other touches are held back.
    addTouchEventListener(child<engine::Widget>("skipBtn"), take<&GuidePanel::onSkipTouch>());
}

void GuidePanel::finalize() {
    // timersOf dereferences the services, so they are tested first. The block timer must go, or it
    // could still end a guide on behalf of a finalized panel.
    if (getView().services()) timersOf(getView()).remove(take<&GuidePanel::onBlockTimeOut>(), this);
    _nextcallback = engine::Callback();
    BasicPanel::finalize();
}

void GuidePanel::onRootTouch() {
    GC_PANEL_GUARD();
    if (_isNotTouch || !_nextcallback) return;
    // The callback is copied and cleared before the call, because it may start the next step and
    // store a new callback; clearing afterwards would wipe that one. It also keeps a second tap
    // from answering the same step twice.
    engine::Callback next = _nextcallback;
    _nextcallback = engine::Callback();
    next();
}

// Each block needs a matching acceptTouch within BLOCK_LIMIT_MS, counting any wait after the
// animation; otherwise onBlockTimeOut ends the guide.
void GuidePanel::blockTouch() {
    GC_PANEL_GUARD();
    _isNotTouch = true;
    timersOf(getView()).addOnce(BLOCK_LIMIT_MS, take<&GuidePanel::onBlockTimeOut>(), this);
}

void GuidePanel::acceptTouch() {
    GC_PANEL_GUARD();
    _isNotTouch = false;
    // Without this removal the timer would end the guide later, although the animation had
    // finished in time.
    timersOf(getView()).remove(take<&GuidePanel::onBlockTimeOut>(), this);
}

void GuidePanel::onBlockTimeOut() {
    GC_PANEL_GUARD();
    // Touch is released first, so the overlay does not stay blocked even when there is no running
    // guide to end.
    acceptTouch();
    endGuideForBlock();
}

void GuidePanel::endGuideForBlock() {
    GC_PANEL_GUARD();
    GuideManager* guides = guidesOf(getView());
    if (guides && guides->isStartGuide() && guides->getCurGuide()) {
        guides->getCurGuide()->timeOut("the overlay's animation");
    }
}

// An icon name, even an empty one, selects the unlock dialogue; without one the adviser speaks.
// The callback replaces any that is still waiting.
void GuidePanel::updateDialogueInfo(const std::string& text, const std::optional<std::string>& iconName,
                                    const engine::Callback& completion) {
    GC_PANEL_GUARD();
    isShowFlag = false;
    _nextcallback = completion;
    const std::string lines = framework::StringUtils::getStringAddBackEnter(text, LINE_UNITS);
    engine::Node* npc = getChildByName("onlyDialogPanel");
    engine::Node* unlock = getChildByName("dialogPanel");
    if (npc) npc->setVisible(false);
    if (unlock) unlock->setVisible(false);
    if (engine::Node* group = getChildByName("areaClickPanel")) group->setVisible(false);
    if (iconName) {
        _iconName = iconName;
        // With an empty text the dialogue stays hidden, yet the action still plays and touch is
        // still blocked until it ends.
        if (unlock) unlock->setVisible(!text.empty());
        for (const char* part : {"dialogPanel/funImg", "dialogPanel/info2Txt", "dialogPanel/iconContainer"}) {
            if (engine::Node* node = getChildByName(part)) node->setVisible(false);
        }
        if (engine::Node* node = getChildByName("dialogPanel/infoTxt")) node->setVisible(true);
        // The same lines go into both texts: infoTxt shows during the action, and onUnlockShown
        // then swaps it for info2Txt.
        setText("dialogPanel/infoTxt", lines);
        setText("dialogPanel/info2Txt", lines);
        // Blocking comes before the action starts, so that the action's end, which accepts touch
        // again, cannot come first and be undone.
        blockTouch();
        playAction("guide_gongneng", take<&GuidePanel::onUnlockShown>());
    } else {
        if (npc) npc->setVisible(true);
        setText("onlyDialogPanel/txt_Info", lines);
        blockTouch();
        playAction("guide_npc", take<&GuidePanel::acceptTouch>());
    }
    // Stops a pulse left over from an earlier target and hides its mask.
    resetGuide();
}

void GuidePanel::onUnlockShown() {
    GC_PANEL_GUARD();
    acceptTouch();
    if (engine::Node* node = getChildByName("dialogPanel/infoTxt")) node->setVisible(false);
    for (const char* part : {"dialogPanel/funImg", "dialogPanel/info2Txt", "dialogPanel/iconContainer"}) {
        if (engine::Node* node = getChildByName(part)) node->setVisible(true);
    }
    engine::Node* holder = getChildByName("dialogPanel/iconContainer");
    if (!holder || !_iconName) return;
    // The container is reused by later unlocks, so the previous icon is taken out first.
    holder->removeAllChildren();
    auto icon = engine::ImageView::create();
    icon->loadTexture(engine::ImageSource{"images/toolbar/" + *_iconName + ".png", engine::ImageSourceType::Frame});
    icon->setPosition(ICON_X, ICON_Y);
    holder->addChild(icon);
}

void GuidePanel::updateAreaClick(engine::Node* target, const engine::Callback& completion, const std::string& tip,
                                 const std::optional<double>& arrowDir) {
    GC_PANEL_GUARD();
    engine::Node* group = getChildByName("areaClickPanel");
    auto* circle = getChildByName("areaClickPanel/circleImg");
    auto* arrow = getChildByName("areaClickPanel/arrowImg");
    auto* tipText = dynamic_cast<engine::Text*>(getChildByName("areaClickPanel/infoTxt"));
    auto* tipBg = getChildByName("areaClickPanel/infoBg");
    // Tested before anything changes: if a node or the target is absent, the step before it stays
    // on screen with its callback.
    if (!group || !circle || !arrow || !tipText || !tipBg || !target) return;
    isShowFlag = true;
    _nextcallback = completion;
    for (const char* part : {"onlyDialogPanel", "dialogPanel"}) {
        if (engine::Node* node = getChildByName(part)) node->setVisible(false);
    }
    tipText->setVisible(true);
    tipBg->setVisible(true);
    // The text must be set before its size is read below, since the tip's width and place depend
    // on it.
    tipText->setString(tip);

    // The target's position is in its parent's space, so it goes through world space into the
    // panel root's. A target without a parent is taken to be in world space already.
    engine::Node* root = getPanelRoot();
    const engine::Vec2 world =
        target->getParent() ? target->getParent()->convertToWorldSpace(target->getPosition()) : target->getPosition();
    GuideAreaInput in;
    in.target = root->convertToNodeSpace(world);
    in.size = target->getContentSize();
    // Only an explicit false makes the target count as centred, which gives zero offsets; an unset
    // or true property uses its real anchor.
    const engine::Value offset = target->getProperty("isOffset");
    in.anchor = offset.isBool() && !offset.asBool() ? engine::Vec2(0.5, 0.5) : target->getAnchorPoint();
    in.arrowHeight = arrow->getContentSize().height;
    in.tipTextWidth = tipText->getContentSize().width;
    in.tipTextHeight = tipText->getContentSize().height;
    in.adaptiveScale = framework::NodeUtils::getAdaptiveScale();
    in.arrowDir = arrowDir;
    const GuideAreaLayout layout = layoutGuideArea(in);

    circle->setScale(layout.circleScale);
    // The circle's offset inside the group is about to change, so the group shifts the other way
    // and the flight starts where the circle last stood. With the group at x 100 and the offset
    // going from 50 to 20, the group moves to 130 and the circle stays at 150.
    if (_circleOffset) {
        const engine::Vec2 at = group->getPosition();
        group->setPosition(at.x + _circleOffset->first - layout.dx, at.y + _circleOffset->second - layout.dy);
    }
    _circleOffset = std::make_pair(layout.dx, layout.dy);
    circle->setPosition(layout.dx, layout.dy);
    if (_hole) {
        _hole->clear();
        // The radius is half the longer side, so a target of 200 by 80 gets a hole of radius 100.
        // The clear before it removes the last target's dot.
        _hole->drawDot({0, 0}, std::max(in.size.width, in.size.height) / 2, engine::Color4F(1, 1, 1, 1));
        _hole->setPosition(layout.dx, layout.dy);
        _hole->setVisible(true);
    }
    _direction = layout.direction;
    _arrowY = layout.arrowY;
    // A direction of -1 mirrors the arrow vertically for its place below the target.
    arrow->setScale(1, layout.direction);
    tipBg->setScale(1, 1);
    tipBg->setContentSize(engine::Size(layout.tipWidth, tipBg->getContentSize().height));
    arrow->setPosition(layout.dx, layout.arrowY);
    tipText->setPosition(layout.tipX, layout.tipY);
    tipBg->setPosition(layout.tipX, layout.tipY);
    // The tip starts transparent and is faded in by onFlightEnd, so it is not seen travelling with
    // the group.
    tipText->setOpacity(0);
    tipBg->setOpacity(0);
    group->setVisible(true);
    flyTo(in.target);
}

void GuidePanel::flyTo(const engine::Vec2& target) {
    GC_PANEL_GUARD();
    // resetGuide hides the mask, so the mask has to be shown after this call.
    resetGuide();
    if (_mask) _mask->setVisible(true);
    engine::Node* group = getChildByName("areaClickPanel");
    const engine::Vec2 from = group->getPosition();
    const double seconds = guideFlightSeconds(std::hypot(target.x - from.x, target.y - from.y));
    // resetGuide stops the parts' actions but not the group's own, so a flight still running is
    // stopped here.
    group->stopAllActions();
    group->runAction(engine::MoveTo::create(seconds, target));
    blockTouch();
    // Adding 0.5 rounds to the nearest millisecond: 0.4567 s becomes 457.
    timersOf(getView()).addOnce(static_cast<int64_t>(seconds * 1000 + 0.5),
                                       take<&GuidePanel::onFlightEnd>(), this);
}

void GuidePanel::onFlightEnd() {
    GC_PANEL_GUARD();
    for (const char* part : {"areaClickPanel/infoTxt", "areaClickPanel/infoBg"}) {
        if (engine::Node* node = getChildByName(part)) node->runAction(engine::FadeTo::create(TIP_FADE_SECONDS, 255));
    }
    // Touch stays blocked a little longer while the tip fades in. The flight and this wait
    // together must fit within BLOCK_LIMIT_MS.
    timersOf(getView()).addOnce(GuideParams::TIME_ACTION_STOP, take<&GuidePanel::acceptTouch>(), this);
    pulse();
}

// Both loops run until resetGuide stops them. The circle's sizes are multiples of its current
// scale, so updateAreaClick must set that scale afresh for each target; starting from a
// half-finished pulse would make the size drift.
void GuidePanel::pulse() {
    GC_PANEL_GUARD();
    engine::Node* circle = getChildByName("areaClickPanel/circleImg");
    engine::Node* arrow = getChildByName("areaClickPanel/arrowImg");
    const double scale = circle->getScaleX();
    const double t = GuideParams::TIME_QUAN_MARK;
    circle->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseOut::create(engine::ScaleTo::create(t, scale * GuideParams::QUAN_SCALE_MIN), EASE_RATE),
        engine::EaseOut::create(engine::ScaleTo::create(t, scale * GuideParams::QUAN_SCALE_MAX), EASE_RATE))));
    const double x = arrow->getPosition().x;
    // The lift applies once, before the loop; after that the arrow swings between _arrowY and
    // ARROW_BOB beyond it. Multiplying by the direction moves it away from the target on either
    // side.
    arrow->setPosition(x, _arrowY + ARROW_LIFT * _direction);
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveTo::create(t, engine::Vec2(x, _arrowY)), EASE_RATE),
        engine::EaseOut::create(engine::MoveTo::create(t, engine::Vec2(x, _arrowY + ARROW_BOB * _direction)),
                                EASE_RATE))));
}

// Hides the parts but leaves _nextcallback in place, so a touch on the root can still answer the
// step.
void GuidePanel::moveAreaClick() {
    GC_PANEL_GUARD();
    for (const char* part : {"areaClickPanel", "areaClickPanel/infoTxt", "areaClickPanel/infoBg", "onlyDialogPanel",
                             "dialogPanel"}) {
        if (engine::Node* node = getChildByName(part)) node->setVisible(false);
    }
}

void GuidePanel::seteSkipBtnVisible(bool visible) {
    GC_PANEL_GUARD();
    if (engine::Node* skip = getChildByName("skipBtn")) skip->setVisible(visible);
}

// With keepArrow the circle and arrow stay and the tip goes. Without it the whole group is hidden
// and the tip's own visibility is restored. The mask is hidden either way.
void GuidePanel::resetPanel(bool keepArrow) {
    GC_PANEL_GUARD();
    if (engine::Node* group = getChildByName("areaClickPanel")) {
        group->setVisible(keepArrow);
        for (const char* part : {"areaClickPanel/infoTxt", "areaClickPanel/infoBg"}) {
            if (engine::Node* node = getChildByName(part)) node->setVisible(!keepArrow);
        }
    }
    for (const char* part : {"onlyDialogPanel", "dialogPanel"}) {
        if (engine::Node* node = getChildByName(part)) node->setVisible(false);
    }
    if (_mask) _mask->setVisible(false);
}

void GuidePanel::resetGuide() {
    GC_PANEL_GUARD();
    for (const char* part : {"areaClickPanel/circleImg", "areaClickPanel/arrowImg", "areaClickPanel/infoTxt",
                             "areaClickPanel/infoBg"}) {
        if (engine::Node* node = getChildByName(part)) node->stopAllActions();
    }
    if (engine::Node* circle = getChildByName("areaClickPanel/circleImg")) circle->setRotation(0);
    if (_mask) _mask->setVisible(false);
}

// The stored callback is left alone, so the step that was waiting can be answered once the
// entrance is over.
void GuidePanel::onEnterScene() {
    GC_PANEL_GUARD();
    blockTouch();
    playAction("guide_npc", take<&GuidePanel::onSceneNpcShown>());
}

void GuidePanel::onSceneNpcShown() {
    GC_PANEL_GUARD();
    // BLOCK_LIMIT_MS has been running since onEnterScene, so it must cover the entrance and this
    // wait together.
    timersOf(getView()).addOnce(GuideParams::TIME_EFFECT_STOP, take<&GuidePanel::acceptTouch>(), this);
}

void GuidePanel::onSkipTouch() {
    GC_PANEL_GUARD();
    // The box is raised to SKIP_BOX_Z only if one was actually opened.
    if (component::UIMessageBox* box = showMessageBox(getTextWord(SKIP_TEXT), take<&GuidePanel::onSkipConfirmed>())) {
        box->setLocalZOrder(SKIP_BOX_Z);
    }
}

void GuidePanel::onSkipConfirmed() {
    GC_PANEL_GUARD();
    if (GuideManager* guides = guidesOf(getView())) guides->skipGuide();
    // The overlay is cleared even when no guide manager was found.
    resetPanel(false);
}

}  // namespace game
