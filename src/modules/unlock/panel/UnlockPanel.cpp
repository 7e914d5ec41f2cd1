/*
 * Shows the cards for newly opened functions one after another and closes the popup on a touch.
 * Each showing restarts the title effect, picks rows from NewFunctionOpenConfig, fills the cards
 * while hidden and sets one timer per card. When a timer fires, reveal shows the card and plays
 * the animation for its kind. Touches are ignored while _startRender is set; after that a touch
 * stops the animations, hides the module and completes the queued effect.
 */
#include "modules/unlock/panel/UnlockPanel.h"

#include <vector>

#include "engine/ui/ImageView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "modules/unlock/view/UnlockView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* MAIN = "mainPanel";
constexpr const char* TITLE = "mainPanel/funImg";
constexpr double CENTRE_X = 320;
constexpr double CENTRE_Y = 480;

// Positions count from 1 as in the layout, so cardPath(2) is "mainPanel/funPanel2"; the arrays
// kept per card use position - 1.
std::string cardPath(int position) { return std::string(MAIN) + "/funPanel" + std::to_string(position); }

// The popup's own atlas is not among the pages loaded at start-up: its
// pictures are shown through the texture manager, which loads their page.
const std::pair<const char*, const char*> OWN_PICTURES[] = {
    {"funImg", "images/unlock/title.png"}, {"card", "images/unlock/card.png"},
    {"openImg", "images/unlock/open.png"}, {"nextImg", "images/unlock/next.png"}};

// Playing and stopping both take the name from here, so they agree: card 2 gives "funpane2-open"
// or "funpane2-next".
std::string animation(int position, UnlockPanel::Kind kind) {
    return "funpane" + std::to_string(position) + (kind == UnlockPanel::OPENED ? "-open" : "-next");
}

}  // namespace

// The icon effects live across showings and are released only here; stopAnimation drops just the
// title effect. The pointers are cleared so that nothing uses a finalized effect.
void UnlockPanel::finalize() {
    for (auto& effect : _iconEffects) {
        if (effect) effect->finalize();
        effect = nullptr;
    }
    if (_titleEffect) _titleEffect->finalize();
    if (_backgroundEffect) _backgroundEffect->finalize();
    _titleEffect = nullptr;
    _backgroundEffect = nullptr;
    BasicPanel::finalize();
}

void UnlockPanel::initPanel() {
    BasicPanel::initPanel();
    Game* game = gameOf(getView().getState());
    engine::Node* root = getPanelRoot();
    if (!game || !root) return;
    engine::RefPtr<engine::ImageView> background = game->uiServices().textures.createImageViewFile(BACKGROUND);
    background->setPosition(CENTRE_X, CENTRE_Y);
    // Below the root's other children, so the picture does not cover the cards.
    background->setLocalZOrder(-1);
    root->addChild(background);
    _backgroundEffect = component::UICCBLayer::create(game->services().files(), BACKGROUND_EFFECT, child(MAIN));
    _backgroundEffect->setPosition(CENTRE_X, CENTRE_Y);
    // Bound once and kept, so every showing hands the timer the same callback for a card; index 0
    // reveals position 1.
    for (int i = 0; i < CARDS; ++i)
        _reveals[static_cast<std::size_t>(i)] = engine::Callback::bind(this, [this, i] { reveal(i + 1); });
    auto show = [&](const std::string& path, const char* picture) {
        if (auto* image = dynamic_cast<engine::ImageView*>(child(path)))
            game->uiServices().textures.updateImageView(image, picture);
    };
    show(TITLE, OWN_PICTURES[0].second);
    for (int i = 1; i <= CARDS; ++i) {
        show(cardPath(i), OWN_PICTURES[1].second);
        for (const auto& [mark, picture] : {OWN_PICTURES[2], OWN_PICTURES[3]}) show(cardPath(i) + "/" + mark, picture);
    }
    if (auto* touch = dynamic_cast<engine::Widget*>(root)) {
        // The root takes the touch, so the player need not hit a particular button.
        touch->setTouchEnabled(true);
        addTouchEventListener(touch, take<&UnlockPanel::onRootPanelTouch>());
    }
}

void UnlockPanel::onShowHandler(const Value& data) {
    playAnimation();
    updateUnlockFunction(data["openType"].asInt(), data["openLevel"].asInt());
}

void UnlockPanel::onHideHandler() { stopAnimation(); }

void UnlockPanel::playAnimation() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _isStopAnimation = false;
    // A showing that was not stopped may have left an effect here; it is finalized before its
    // replacement is made.
    if (_titleEffect) _titleEffect->finalize();
    _titleEffect = component::UICCBLayer::create(game->services().files(), TITLE_EFFECT, child(TITLE));
}

void UnlockPanel::stopAnimation() {
    GC_PANEL_GUARD();
    _isStopAnimation = true;
    if (_titleEffect) _titleEffect->finalize();
    _titleEffect = nullptr;
    // A card may have played either animation, so both names are stopped.
    for (int i = 1; i <= CARDS; ++i) {
        stopAction(animation(i, OPENED));
        stopAction(animation(i, COMING));
    }
}

void UnlockPanel::endRender() {
    GC_PANEL_GUARD();
    _startRender = false;
}

void UnlockPanel::updateUnlockFunction(int64_t openType, int64_t openLevel) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    // Holds touches back until endRender runs after GUARD_MS, so the popup cannot be dismissed
    // before that.
    _startRender = true;
    // Replaces the guard of an earlier popup still pending.
    services->timerManager().addOnce(GUARD_MS, take<&UnlockPanel::endRender>(), this);
    game->audioManager().playEffect(SOUND);

    // Opened functions come first, then the ones they lead to, and entries past the last card are
    // dropped. With three cards, two opened rows with one next function each fill cards 1 and 2 as
    // opened and card 3 with the first row's next; the second row's next is not shown.
    std::vector<std::pair<Value, Kind>> entries;
    std::vector<Value> opened;
    for (ConfigRow row : services->configData().getConfigData("NewFunctionOpenConfig")) {
        if (row.getInt("need") == openLevel && row.getInt("type") == openType) opened.push_back(row.toValue());
    }
    for (const Value& row : opened) entries.emplace_back(row, OPENED);
    for (const Value& row : opened) {
        for (const Value& next : services->configData().getConfigById("NewFunctionOpenConfig", Value(row["ID"])).getJson("nextid").items()) {
            const ConfigRow coming = services->configData().getConfigById("NewFunctionOpenConfig", next);
            // An id in "nextid" without a config row is skipped and takes up no card.
            if (coming) entries.emplace_back(coming.toValue(), COMING);
        }
    }
    for (int i = 1; i <= CARDS; ++i) {
        engine::Node* card = child(cardPath(i));
        // Hidden before the entry check, so a card filled by an earlier popup does not stay when
        // this one has fewer entries.
        framework::setShown(card, false);
        if (static_cast<std::size_t>(i) <= entries.size())
            renderFunction(card, entries[static_cast<std::size_t>(i - 1)].first, entries[static_cast<std::size_t>(i - 1)].second, i);
    }
}

void UnlockPanel::renderFunction(engine::Node* card, const Value& row, Kind kind, int position) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!card || !services || !game) return;
    setText(cardPath(position) + "/infoTxt", row["info"].asText());
    if (auto* icon = dynamic_cast<engine::ImageView*>(child(cardPath(position) + "/iconBg")))
        game->uiServices().textures.updateImageView(icon, "images/toolbar/" + row["icon"].asText() + ".png");
    framework::setShown(child(cardPath(position) + "/openImg"), kind == OPENED);
    framework::setShown(child(cardPath(position) + "/nextImg"), kind == COMING);
    auto& glow = _iconEffects[static_cast<std::size_t>(position - 1)];
    // The glow is made the first time this card shows an opened function, then reused; making it
    // on each showing would stack effects.
    if (kind == OPENED && !glow)
        glow = component::UICCBLayer::create(game->services().files(), ICON_EFFECT, child(cardPath(position) + "/iconEffectBg"));
    // A glow from an earlier popup is switched off when the card now holds a coming function.
    if (glow) glow->setVisible(kind == OPENED);
    // The reveal callback knows only its position, so the kind waits here for it to choose the
    // animation.
    _kinds[static_cast<std::size_t>(position - 1)] = kind;
    // The card stays hidden until its timer. Delays grow with the position: card 1 appears after
    // one CARD_STEP_MS, card 3 after three.
    framework::setShown(card, false);
    // The card owns its reveal, so a card gone before its time drops it.
    services->timerManager().addOnce(CARD_STEP_MS * position, _reveals[static_cast<std::size_t>(position - 1)], card);
}

void UnlockPanel::reveal(int position) {
    GC_PANEL_GUARD();
    framework::setShown(child(cardPath(position)), true);
    playAction(animation(position, _kinds[static_cast<std::size_t>(position - 1)]));
}

// The queue is told last, once the animations are stopped and the hiding is asked for, so that
// whatever it starts next does not compete with this popup.
void UnlockPanel::onRootPanelTouch() {
    GC_PANEL_GUARD();
    if (_startRender) return;
    Game* game = gameOf(getView().getState());
    stopAnimation();
    static_cast<UnlockView&>(getView()).hideModuleHandler();
    if (game) game->effectQueueManager().completeEffect();
}

bool UnlockPanel::isRendering() {
    GC_PANEL_GUARD(false);
    return _startRender;
}

bool UnlockPanel::isAnimationStopped() {
    // When the guard fails the popup counts as stopped, just as isRendering then answers false.
    GC_PANEL_GUARD(true);
    return _isStopAnimation;
}

}  // namespace game
