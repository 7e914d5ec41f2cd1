/*
 * Shows one counsellor type's card above the recruiting panels, filled from the row given to show.
 * The widgets are reused from one show to the next, so each part is set again, including the skill
 * caption and icon of a type that has no skill.
 */
#include "modules/consigliereRecruit/panel/ConsigAPanel.h"

#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/manager/TextureManager.h"

namespace game {

using engine::Value;

void ConsigAPanel::finalize() {
    // Clears the skill icons while the panel is still whole; the base class takes it down
    // afterwards.
    _skills.clear();
    BasicPanel::finalize();
}

void ConsigAPanel::initPanel() {
    BasicPanel::initPanel();
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
    setTitle(true, getTextWord(TITLE_TEXT));
    // The whole body acts as a close button, so a touch on the card's text or picture area needs
    // no separate listener here.
    if (auto* body = child<engine::Widget>("Panel_Info"))
        addTouchEventListener(body, engine::Callback::bind(this, [this] { hide(); }, "counsellor card body"));
}

void ConsigAPanel::onShowHandler(const Value& row) {
    Game* game = gameOf(getView().getState());
    // Without the game there are no textures to draw with, and the card keeps its former content.
    if (!game) return;
    if (auto* picture = child<engine::ImageView>("Panel_Info/img_icon")) {
        picture->setScale(0.8);
        game->uiServices().textures.updateImageView(picture, consigliere::pictureOf(row["icon"].asInt()));
    }
    setText("Panel_Info/name", row["name"].asText());
    setText("Panel_Info/getinfo", row["getinfo"].asText());
    consigliere::drawStars(getChildByName("Panel_Info/starPanel"), row["quality"].asInt(), &game->uiServices().textures);
    consigliere::drawPieces(getChildByName("Panel_Info/propertyPanel"), row["propertyinfo"], PIECES);
    // Only ids above 0 name a skill. With 0 or a negative id the caption is hidden and 0 is passed
    // to the icon drawing.
    const int64_t skill = row["skillID"].asInt();
    if (engine::Node* caption = getChildByName("Panel_Info/lab_skname")) caption->setVisible(skill > 0);
    _skills.draw(game->uiServices(), getChildByName("Panel_Info/sk_icon"), this, skill > 0 ? skill : 0, 1);
}

}  // namespace game
