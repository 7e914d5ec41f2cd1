/*
 * Fills the gallery's card for one counsellor type from the catalogue row passed to show. Each
 * show overwrites the widgets of the last one, so the handler sets the skill caption both ways and
 * draws the skill icon even when there is none.
 */
#include "modules/consigliereImg/panel/ConsigliereImgInfoPanel.h"

#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/manager/TextureManager.h"

namespace game {

using engine::Value;

void ConsigliereImgInfoPanel::finalize() {
    // The skill icons were drawn with this panel passed in, so they are cleared before the base
    // class takes the panel down.
    _skills.clear();
    BasicPanel::finalize();
}

void ConsigliereImgInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
}

void ConsigliereImgInfoPanel::onShowHandler(const Value& row) {
    Game* game = gameOf(getView().getState());
    if (!game) return;
    if (auto* picture = child<engine::ImageView>("Panel_1/img_icon"))
        game->uiServices().textures.updateImageView(picture, consigliere::pictureOf(row["icon"].asInt()));
    setText("Panel_1/nameBg/name", row["name"].asText());
    setText("Panel_1/skillDesc", row["getinfo"].asText());
    consigliere::drawStars(getChildByName("Panel_1/starPanel"), row["quality"].asInt());
    consigliere::drawPieces(getChildByName("Panel_1/propertyPanel"), row["propertyinfo"], PIECES);
    // An id of 0 or below means no skill: the caption is hidden and the icon drawing gets 0, so -1
    // and 0 look the same.
    const int64_t skill = row["skillID"].asInt();
    if (engine::Node* caption = getChildByName("Panel_1/lab_skname")) caption->setVisible(skill > 0);
    _skills.draw(game->uiServices(), getChildByName("Panel_1/sk_icon"), this, skill > 0 ? skill : 0, 1);
}

}  // namespace game
