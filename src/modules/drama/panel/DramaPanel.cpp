/*
 * Types the opening story as a chain of callbacks: addDramaHead types the title, and each finished
 * text calls addNextLine, which types the next label until none is left. Only then does _isEnded
 * let a tap on the panel root schedule endDrama, which dispatches the event the module waits for.
 */
#include "modules/drama/panel/DramaPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/Text.h"
#include "game/GameOf.h"
#include "modules/drama/event/DramaEvent.h"

namespace game {

namespace {

engine::Text* label(framework::BasicPanel& panel, const std::string& path) {
    // Gives null both for a missing child and for one that is not a text, so callers that touch
    // the label check it first.
    return dynamic_cast<engine::Text*>(panel.getChildByName(path));
}

std::string contentPath(int line) { return "mainPanel/contentTxt" + std::to_string(line); }

}  // namespace

void DramaPanel::initPanel() {
    BasicPanel::initPanel();
    if (auto* mainPanel = child<engine::Widget>("mainPanel")) {
        mainPanel->setTouchEnabled(false);
        mainPanel->setLocalZOrder(MAIN_PANEL_Z);
        mainPanel->setVisible(true);
    }
    engine::Node* root = getPanelRoot();
    const engine::Size size = root->getContentSize();
    getView().getState()->getUiKit().playTimelineEffect("rgb-piantou-kaiji", root,
                                                        {size.width / 2, size.height / 2}, 0);
    if (engine::Text* title = label(*this, "mainPanel/titleTxt")) title->setString("");
    for (int i = 1; i <= LINE_COUNT; ++i) {
        engine::Text* line = label(*this, contentPath(i));
        if (!line) continue;
        line->setString(getTextWord(TITLE_TEXT + i));
        line->setPositionX(DESIGN_CENTRE_X - line->getMeasuredSize().width / 2);
        line->setString("");
    }
    addDramaHead();
}

void DramaPanel::registerEvents() {
    BasicPanel::registerEvents();
    if (auto* root = dynamic_cast<engine::Widget*>(getPanelRoot())) {
        root->setTouchEnabled(true);
        addTouchEventListener(root, take<&DramaPanel::nextOneWordLine>());
    }
}

void DramaPanel::addDramaHead() {
    GC_PANEL_GUARD();
    // Both fields are reset before typing starts, since addNextLine counts on from _line.
    _line = 0;
    _isEnded = false;
    gameOf(getView().getState())
        ->componentUtils()
        .renderTextByOneWord(label(*this, "mainPanel/titleTxt"), getTextWord(TITLE_TEXT),
                             take<&DramaPanel::addNextLine>());
}

void DramaPanel::addNextLine() {
    GC_PANEL_GUARD();
    if (_line >= LINE_COUNT) {
        _isEnded = true;
        return;
    }
    ++_line;
    gameOf(getView().getState())
        ->componentUtils()
        .renderTextByOneWord(label(*this, contentPath(_line)), getTextWord(TITLE_TEXT + _line),
                             take<&DramaPanel::addNextLine>());
}

void DramaPanel::nextOneWordLine() {
    GC_PANEL_GUARD();
    if (!_isEnded) return;
    // Keyed by callback and owner: a tap within the delay replaces the pending end.
    gameOf(getView().getState())
        ->services()
        .timerManager()
        .addOnce(END_DELAY_MS, take<&DramaPanel::endDrama>(), this);
}

void DramaPanel::endDrama() {
    GC_PANEL_GUARD();
    dispatchEvent(DramaEvent::FINALIZE_SELF_EVENT);
}

}  // namespace game
