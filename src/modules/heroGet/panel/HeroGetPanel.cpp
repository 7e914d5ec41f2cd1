/*
 * Plays a queue of hero ids, one reveal per updateHero call. onShowHandler fills the queue and
 * starts it, and later taps call updateHero again. Each pass sets _busy and starts a timer, whose
 * end in onTalentDue shows the talent text and lets taps through again. A pass that finds the
 * queue empty hides the module and completes the effect instead.
 */
#include "modules/heroGet/panel/HeroGetPanel.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "modules/heroGet/view/HeroGetView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* MAIN = "mainPanel";
constexpr const char* TALENT = "mainPanel/infoTxt";
constexpr const char* HERO_PLACE = "mainPanel/getImg";
constexpr double EFFECT_X = 320;
constexpr double EFFECT_Y = 480;

}  // namespace

void HeroGetPanel::finalize() {
    if (_heroEffect) _heroEffect->finalize();
    if (_backgroundEffect) _backgroundEffect->finalize();
    _heroEffect = nullptr;
    _backgroundEffect = nullptr;
    BasicPanel::finalize();
}

void HeroGetPanel::initPanel() {
    BasicPanel::initPanel();
    Game* game = gameOf(getView().getState());
    engine::Node* root = getPanelRoot();
    if (!game || !root) return;
    engine::RefPtr<engine::ImageView> background = game->uiServices().textures.createImageViewFile(BACKGROUND);
    background->setPosition(EFFECT_X, EFFECT_Y);
    // Drawn behind the root's other children.
    background->setLocalZOrder(-1);
    root->addChild(background);
    _backgroundEffect = component::UICCBLayer::create(game->services().files(), BACKGROUND_EFFECT, child(MAIN));
    _backgroundEffect->setPosition(EFFECT_X, EFFECT_Y);
    // The root itself takes the tap, so the player need not hit a certain button.
    if (auto* touch = dynamic_cast<engine::Widget*>(root)) {
        touch->setTouchEnabled(true);
        addTouchEventListener(touch, take<&HeroGetPanel::onTap>());
    }
}

// An empty list with nothing waiting goes straight to the closing branch, so the effect queue is
// not held up.
void HeroGetPanel::onShowHandler(const Value& data) {
    for (const Value& id : data.items()) _queue.push_back(id.asInt());
    updateHero();
}

void HeroGetPanel::onTap() {
    GC_PANEL_GUARD();
    if (_busy) return;
    updateHero();
}

// With 11 and 12 queued, the first call shows 11, the next shows 12 and the third closes the
// screen.
void HeroGetPanel::updateHero() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    // Set on the closing pass too, so another tap within the delay cannot complete the effect
    // twice.
    _busy = true;
    // Replaces a timer still pending; a freed panel drops it.
    services->timerManager().addOnce(TALENT_DELAY_MS, take<&HeroGetPanel::onTalentDue>(), this);
    // The previous hero's effect is finalized before its reference goes, on the closing pass as
    // well.
    if (_heroEffect) _heroEffect->finalize();
    _heroEffect = nullptr;
    framework::setShown(child(TALENT), false);
    if (_queue.empty()) {
        static_cast<HeroGetView&>(getView()).hideModuleHandler();
        game->effectQueueManager().completeEffect();
        return;
    }
    _shown = _queue.front();
    _queue.pop_front();

    _heroEffect =
        component::UICCBLayer::create(game->services().files(), HERO_EFFECT, child(HERO_PLACE), Value::map());
    const Value& named = _heroEffect->owner();
    if (auto* portrait = dynamic_cast<engine::Sprite*>(named["heroImg"].asObject())) {
        // The lift is added to the position in a newly created effect, so it does not add up from
        // hero to hero.
        portrait->setPositionY(portrait->getPositionY() + PORTRAIT_LIFT);
        game->uiServices().textures.updateSprite(
            portrait, component::ComponentUtils::getHeroPortraitUrl(game->services().files(), _shown));
    }
    const ConfigRow show = services->configData().getConfigById("HeroShowConfig", Value(_shown));
    if (auto* name = dynamic_cast<engine::Label*>(named["nameTxt"].asObject())) {
        name->setString(framework::StringUtils::getVerticalString(show.getText("name")).first);
        // A quality without a colour falls back to white.
        auto colour = framework::ColorUtils::getColorByQuality(static_cast<int>(show.getInt("color")));
        name->setTextColor(engine::Color4B(colour ? *colour : engine::Color3B(255, 255, 255), 255));
    }
    // Filled in while still hidden; onTalentDue only has to show it.
    setText(TALENT, services->configData().getConfigById("HeroGiftConfig", Value(_shown)).getText("info"));
}

void HeroGetPanel::onTalentDue() {
    GC_PANEL_GUARD();
    framework::setShown(child(TALENT), true);
    _busy = false;
}

int64_t HeroGetPanel::getShownHero() {
    GC_PANEL_GUARD(0);
    return _shown;
}

// Leaves out the hero on show: after the first of three appears, this is 2.
std::size_t HeroGetPanel::getWaiting() {
    GC_PANEL_GUARD(0);
    return _queue.size();
}

component::UICCBLayer* HeroGetPanel::getHeroEffect() {
    GC_PANEL_GUARD(nullptr);
    return _heroEffect.get();
}

bool HeroGetPanel::isBusy() {
    GC_PANEL_GUARD(false);
    return _busy;
}

}  // namespace game
