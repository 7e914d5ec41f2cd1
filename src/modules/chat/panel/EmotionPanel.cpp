/*
 * Lays a grid of face images over the chat tabs and passes each touched face to the tab that
 * opened it. The show data is an index into OPENERS and is kept in _opener until the next show;
 * onFaceTouch reads it to find the receiving tab, and every face carries its own number as the
 * "face" property. Closing tells all the tabs, not just the opener, and then hides the picker.
 */
#include "modules/chat/panel/EmotionPanel.h"

#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/chat/panel/ChatLinesPanel.h"
#include "modules/chat/panel/ChatPanel.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* FACES = "mainPanel/facePanel";
constexpr int PICKER_Z = 10;
// The tabs by their picker number: 0 world, 1 private, 2 legion.
constexpr const char* OPENERS[] = {"WorldChatPanel", "ChatPrivatePanel", "LegionChatPanel"};

}  // namespace

void EmotionPanel::registerEvents() {
    if (auto* close = child("mainPanel/button")) addTouchEventListener(close, take<&EmotionPanel::onCloseTouch>());
}

void EmotionPanel::onShowHandler(const Value& data) {
    _opener = data.asInt();
    // Above the tab that opened it, whichever was made last.
    setLocalZOrder(PICKER_Z);
    Game* game = gameOf(getView().getState());
    engine::Widget* holder = child(FACES);
    if (!game || !holder) return;
    for (int face = 1; face <= MAX_FACE_NUM; ++face) {
        const std::string name = "face" + std::to_string(face);
        auto* image = dynamic_cast<engine::ImageView*>(holder->getChildByName(name));
        // An image is made, given its number and wired only when no child has its name, so later
        // shows reuse the faces and a listener is not added twice.
        if (!image) {
            engine::RefPtr<engine::ImageView> made =
                game->uiServices().textures.createImageView("images/faceIcon/face_" + std::to_string(face) + ".png");
            made->setName(name);
            made->setProperty("face", face);
            made->setTouchEnabled(true);
            holder->addChild(made);
            image = made.get();
            addTouchEventListener(image, take<&EmotionPanel::onFaceTouch>());
        }
        // Positions count from the bottom left: face 9 gives row 1, column 1, so its centre is x =
        // 36 + 72 = 108, y = 26 + 52 = 78.
        const int row = (face - 1) / LINE_FACE_NUM, column = (face - 1) % LINE_FACE_NUM;
        image->setScale(FACE_SCALE);
        image->setPosition(FACE_STEP_X / 2 + column * FACE_STEP_X, FACE_STEP_Y / 2 + row * FACE_STEP_Y);
    }
}

int64_t EmotionPanel::getOpener() {
    GC_PANEL_GUARD(0);
    return _opener;
}

void EmotionPanel::onFaceTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    // The opener comes from the show data, so it is checked against the three entries before it
    // indexes OPENERS.
    if (!sender || _opener < 0 || _opener > 2) return;
    if (auto* tab = dynamic_cast<ChatLinesPanel*>(getPanel(OPENERS[_opener])))
        tab->selectEmotion(sender->getProperty("face").asInt());
}

void EmotionPanel::onCloseTouch() {
    GC_PANEL_GUARD();
    for (const char* name : OPENERS)
        if (auto* tab = dynamic_cast<ChatLinesPanel*>(getPanel(name))) tab->canTouchEmotion();
    hide();
}

}  // namespace game
