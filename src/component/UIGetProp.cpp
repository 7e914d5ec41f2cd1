/*
 * Runs a reward dialog made of two parts: a layer with the frame and the glow, and a skin with the
 * item list and the button. show fills the list and then plays the pop-in on the skin; when that
 * ends, the layer appears, and a timer adds the glow shortly after. The parts hang on different
 * nodes, so hide has to switch off both, and it then runs the stored callback. removeFromParent
 * takes everything down and also runs from the destructor.
 */
#include "component/UIGetProp.h"

#include <cmath>
#include <cstdio>

#include "component/ComponentUtils.h"
#include "component/UICCBLayer.h"
#include "component/UIMovieClip.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/log/Logger.h"
#include "framework/utils/NodeUtils.h"
#include "game/const/TextWords.h"
#include "game/const/TwoLevelShells.h"
#include "game/manager/TimerManager.h"

namespace component {

namespace {
constexpr const char* CLIP_NAME = "rpg-Criticalpoints";
constexpr int CLIP_Z = 12;
constexpr double SCROLL_SECONDS = 2.5;
}  // namespace

UIGetProp::UIGetProp(UiServices& services, engine::Node* parent, framework::BasicPanel* panel,
                     engine::Callback callback)
    : Ref("UIGetProp"), _services(services), _panel(panel), _callfunc(std::move(callback)) {
    const engine::Size win = engine::Director::current()->getWinSize();
    _parent = engine::Layout::create();
    _parent->setContentSize({640, 960});
    _parent->setAnchorPoint({0.5, 0.5});
    _parent->setPosition(win.width / 2, win.height / 2);
    _parent->setVisible(false);
    if (parent) parent->addChild(_parent);

    _secLvBg = std::make_unique<UISecLvPanelBg>(services, _parent.get(),
                                                engine::Callback::of<&UIGetProp::hide>(this));
    _secLvBg->setContentHeight(FRAME_HEIGHT);
    // This title lasts until the first playAction, which writes SHOW_TITLE over it.
    _secLvBg->setTitle(std::string(game::TextWords::getTextWord(TITLE_TEXT).value_or("")));
    _secLvBg->setBackGroundColorOpacity(UISecLvPanelBg::DEFAULT_COLOR_OPACITY);
    // Above the glow, which playEffect puts at 1 on the same layer.
    _secLvBg->setLocalZOrder(2);

    _uiSkin = std::make_unique<UISkin>(services.layouts, "UIGetProp");
    _uiSkin->setParent(parent);
    _uiSkin->setVisible(false);
}

UIGetProp::~UIGetProp() { removeFromParent(); }

engine::Widget* UIGetProp::getChildByName(const std::string& path) const {
    return _uiSkin->getChildByName(path);
}

void UIGetProp::show(const engine::Value& rewards, engine::Callback callback) {
    renderAllGoods(rewards);
    playAction(std::move(callback));
}

void UIGetProp::renderAllGoods(const engine::Value& rewards) {
    _uiSkin->setVisible(true);
    auto* list = dynamic_cast<engine::ListView*>(getChildByName("mainPanel/ListView_1"));
    engine::Widget* bgImg = getChildByName("mainPanel/bgImg");
    engine::Widget* sureBtn = getChildByName("mainPanel/sureBtn");
    if (!list || !bgImg || !sureBtn) {
        // Only the filling is given up here; show goes on to playAction all the same.
        framework::logger::error("UIGetProp: the layout lacks its list, background or button");
        return;
    }
    ComponentUtils::renderAllGoods(_services, list, bgImg, _secLvBg.get(), sureBtn, rewards,
                                   _panel);
    _services.utils.addTouchEventListener(sureBtn, engine::Callback::of<&UIGetProp::onSure>(this));
}

void UIGetProp::onSure() { hide(); }

void UIGetProp::playAction(engine::Callback callback) {
    using Shells = game::TwoLevelShells;
    const double s = framework::NodeUtils::getAdaptiveScale();
    // Takes a sixth of the distance from 1 off the scale: 1.3 becomes 1.25, 0.7 becomes 0.65 and 1
    // stays 1. A skin 640 wide is then placed at x = 400, 208 or 320.
    const double sPrime = std::abs(s - std::abs(s - 1) / 6);
    const engine::Size size = _uiSkin->getContentSize();
    _uiSkin->setPosition(size.width / 2 * sPrime, size.height / 2);
    _uiSkin->setAnchorPoint({0.5, 0.5});
    // The start state has to be set before the action runs, as ScaleTo and FadeTo go from the
    // current values to their targets. It also undoes the full size left by an earlier show.
    _uiSkin->setOpacity(Shells::OPACITY_MIN);
    _uiSkin->setScale(0);
    _callfunc = std::move(callback);
    _secLvBg->setTitle(SHOW_TITLE);
    _secLvBg->hideCloseBtn(false);
    _uiSkin->setVisible(true);
    // The layer is captured weakly, since removeFromParent may drop it before the action reaches
    // its end.
    engine::WeakRef<engine::Layout> layer(_parent.get());
    _uiSkin->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(Shells::TIME, Shells::SCALE_MAX),
                              engine::FadeTo::create(Shells::TIME, Shells::OPACITY_MAX)),
        engine::CallFunc::create(engine::Callback::bind(this, [this, layer] {
            if (engine::Layout* l = layer.get()) l->setVisible(true);
            _services.timers.addOnce(EFFECT_DELAY_MS,
                                     engine::Callback::of<&UIGetProp::playEffect>(this), this);
        }))));
}

void UIGetProp::playEffect() {
    // The glow is created on the first show only and kept on the layer for later ones.
    if (_glow) {
        _glow->setVisible(true);
        return;
    }
    std::printf("物品的特效ccb...\n");
    _glow = UICCBLayer::create(_services.files, GLOW_EFFECT, _parent.get());
    const engine::Size size = _parent->getContentSize();
    _glow->setPosition(size.width / 2, size.height / 2);
    _glow->setLocalZOrder(1);
}

void UIGetProp::hide() {
    _uiSkin->setVisible(false);
    if (_parent) _parent->setVisible(false);
    // Called last, when both parts are already hidden. The callback stays stored until the next
    // playAction replaces it.
    if (_callfunc) _callfunc();
}

// Holds only until the next playAction, so a title of one's own has to be set after show.
void UIGetProp::setTitle(const std::string& text) { _secLvBg->setTitle(text); }

void UIGetProp::createEffect() {
    auto* mainPanel = getChildByName("mainPanel");
    if (!mainPanel) return;
    // The clip is made on first use and then replayed; position and visibility are set each time,
    // because the end of a run leaves it hidden.
    if (!_movieChip) {
        _movieChip = std::make_unique<UIMovieClip>(CLIP_NAME);
        _movieChip->setParent(mainPanel);
    }
    const engine::Size size = mainPanel->getContentSize();
    _movieChip->setLocalZOrder(CLIP_Z);
    // Slightly off the centre: on a panel of 640 x 960 this is (315, 490).
    _movieChip->setPosition(size.width / 2 - 5, size.height / 2 + 10);
    _movieChip->setVisible(true);
    engine::WeakRef<engine::Sprite> clip(_movieChip->getRootNode());
    // The end callback holds the sprite weakly, so it does nothing if the clip has gone in the
    // meantime.
    _movieChip->play(false, engine::Callback::bind(this, [clip] {
                         if (engine::Sprite* s = clip.get()) s->setVisible(false);
                     }));
}

void UIGetProp::scrollToEnd() {
    if (auto* list = dynamic_cast<engine::ListView*>(getChildByName("mainPanel/ListView_1"))) {
        list->scrollToBottom(SCROLL_SECONDS, true);
    }
}

void UIGetProp::removeFromParent() {
    // The timer goes first, because playEffect uses the layer without a check and the layer is
    // released below.
    _services.timers.remove(engine::Callback::of<&UIGetProp::playEffect>(this), this);
    if (_movieChip) _movieChip->finalize();
    _movieChip = nullptr;
    // The glow and the frame were built on the layer, so they are finalized while it still exists.
    // The null checks let the destructor run this again after the owner's call.
    if (_glow) _glow->finalize();
    _glow = nullptr;
    if (_secLvBg) _secLvBg->finalize();
    _secLvBg = nullptr;
    if (_uiSkin) _uiSkin->finalize();
    if (_parent) _parent->removeFromParent();
    _parent = nullptr;
}

}  // namespace component
