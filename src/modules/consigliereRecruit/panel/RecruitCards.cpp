/*
 * Fills a card widget with a recruit row and makes it touchable. Each showCard call redraws the
 * card and resets its tint, while the touch listeners are attached once and read the card's row at
 * release, so one widget can serve different rows over time.
 */
#include "modules/consigliereRecruit/panel/RecruitCards.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetPath.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "modules/consigliere/panel/ConsigliereCard.h"
#include "modules/consigliereRecruit/panel/ConsigAPanel.h"

namespace game::recruit {

namespace {

// A quality without a colour falls back to white, which leaves the picture untinted; a card
// without a picture is skipped.
void tint(engine::Widget* card, int quality) {
    if (engine::ImageView* picture = consigliere::cardPicture(card))
        picture->setColor(framework::ColorUtils::getColorByQuality(quality).value_or(engine::Color3B{255, 255, 255}));
}

}  // namespace

void showCard(framework::BasicPanel& panel, engine::Widget* card, const engine::Value& row) {
    Game* game = gameOf(panel.getView().getState());
    if (!game || !card) return;
    consigliere::drawCard(game->uiServices(), card, row, PICTURE_SCALE);
    tint(card, RELEASED_COLOUR);
    auto* area = engine::findWidgetByPath(card, "touchPanel");
    // The flag sits on the touch area itself, so showing the card again stops here instead of
    // registering the listeners a second time.
    if (!area || area->getProperty("wired").asBool()) return;
    area->setProperty("wired", true);
    // Held weakly, so a touch callback that runs after the card is gone does nothing.
    engine::WeakRef<engine::Widget> weak(card);
    framework::BasicPanel* host = &panel;
    component::TouchOptions options;
    options.began = engine::Callback::bind(&panel, [weak] {
        if (engine::Widget* c = weak.get()) tint(c, PRESSED_COLOUR);
    }, "recruit card press");
    panel.addTouchEventListener(area, engine::Callback::bind(&panel, [weak, host] {
        engine::Widget* c = weak.get();
        if (!c) return;
        tint(c, RELEASED_COLOUR);
        host->getView().getPanel(ConsigAPanel::NAME)->show(c->getProperty("row"));
    }, "recruit card release"), options);
    component::ComponentUtils::setCancelCallback(area, engine::Callback::bind(&panel, [weak] {
        if (engine::Widget* c = weak.get()) tint(c, RELEASED_COLOUR);
    }, "recruit card cancel"));
}

}  // namespace game::recruit
