/*
 * Shows one bookmark in a pop-up where the player can flip its tags or delete it. Showing takes a
 * clone, and the drawing, the tag taps and the delete question all work on that clone. A tag tap
 * changes the clone and hands a further clone to the friends' store, so the pop-up and the store
 * are never given the same record here. Hiding has the bookmarks list drawn again if it is
 * visible, which brings the changes onto its rows.
 */
#include "modules/friend/panel/CollectionDetailPanel.h"

#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/proxy/FriendProxy.h"
#include "modules/friend/panel/CollectionPanel.h"

namespace game {

using engine::Value;

namespace {

// The name serves for the toggle and as the start of the path to its tick: tag 2 gives tagBtn2 and
// tagBtn2/tickImg.
std::string toggleOf(int tag) { return "tagBtn" + std::to_string(tag); }

}  // namespace

void CollectionDetailPanel::finalize() {
    _picture.finalize();
    BasicPanel::finalize();
}

void CollectionDetailPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    for (int tag = 1; tag <= TAGS; ++tag) {
        if (engine::Widget* toggle = child(toggleOf(tag))) {
            // The toggles share one handler, which reads this number back to learn which of them
            // was tapped.
            toggle->setProperty("tag", tag);
            addTouchEventListener(toggle, take<&CollectionDetailPanel::onTagTap>());
        }
    }
    addTouchEventListener(child("deleteBtn"), take<&CollectionDetailPanel::onDeleteTap>());
}

void CollectionDetailPanel::onShowHandler(const Value& bookmark) {
    _bookmark = bookmark.clone();
    // A value of 0 marks a player's city; any other value is drawn as a resource point.
    const bool person = _bookmark["isPerson"].asInt() == 0;
    if (engine::Node* block = child("playerPanel")) block->setVisible(person);
    if (engine::Node* block = child("resourcePanel")) block->setVisible(!person);
    if (person) {
        setText("playerPanel/nameTxt", _bookmark["name"].asText());
        setText("playerPanel/powerTxt", framework::StringUtils::formatNumberByK3(_bookmark["power"]));
        setText("playerPanel/levelTxt", std::to_string(_bookmark["level"].asInt()));
        const std::string legion = _bookmark["legionName"].asText();
        // The caption goes away with an empty legion name, so no label stands beside a blank.
        if (engine::Node* caption = child("playerPanel/legionLab")) caption->setVisible(!legion.empty());
        setText("playerPanel/legionTxt", legion);
    } else {
        setText("resourcePanel/nameTxt", _bookmark["name"].asText());
        setText("resourcePanel/posTxt",
                framework::formatPrintf("(%d,%d)", {_bookmark["tileX"], _bookmark["tileY"]}).value_or(""));
    }
    if (Game* game = gameOf(getView().getState())) _picture.draw(game->uiServices(), child("headImg"), _bookmark);
    drawTags();
}

void CollectionDetailPanel::onHideHandler() {
    // The list's rows hold copies from its last drawing, so they are stale after an edit until
    // they are drawn again. The cast relies on the panel under this name being a CollectionPanel.
    if (framework::BasicPanel* list = getPanel(CollectionPanel::NAME); list && list->isVisible())
        static_cast<CollectionPanel*>(list)->renderListByType();
}

void CollectionDetailPanel::drawTags() {
    GC_PANEL_GUARD();
    for (int tag = 1; tag <= TAGS; ++tag) {
        bool on = false;
        for (const Value& t : _bookmark["tags"].items()) on = on || t.asInt() == tag;
        // The tick is set for tags that are off as well, which clears those left by the bookmark
        // shown before.
        if (engine::Node* tick = getChildByName(toggleOf(tag) + "/tickImg")) tick->setVisible(on);
    }
}

void CollectionDetailPanel::onTagTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const int64_t flipped = sender->getProperty("tag").asInt();
    // The tag list is rebuilt in rising order with the tapped tag inverted: {1,3} with a tap on 2
    // becomes {1,2,3}, and a tap on 3 then leaves {1,2}. Duplicates and numbers outside 1 to TAGS
    // drop out on the way.
    Value tags = Value::list();
    for (int64_t tag = 1; tag <= TAGS; ++tag) {
        bool on = false;
        for (const Value& t : _bookmark["tags"].items()) on = on || t.asInt() == tag;
        if (tag == flipped) on = !on;
        if (on) tags.push(tag);
    }
    _bookmark.set("tags", tags);
    if (auto* friends = proxy<FriendProxy>()) friends->updateWorldCollectionInfo(_bookmark.clone(), false);
    drawTags();
}

void CollectionDetailPanel::onDeleteTap() {
    GC_PANEL_GUARD();
    showMessageBox(framework::formatPrintf(getTextWord(DELETE_QUESTION_TEXT), {_bookmark["name"]}).value_or(""),
                   take<&CollectionDetailPanel::onDeleteConfirmed>());
}

void CollectionDetailPanel::onDeleteConfirmed() {
    GC_PANEL_GUARD();
    // The deletion comes before the hide, because hiding redraws the list from the store and would
    // otherwise still find the bookmark there.
    if (auto* friends = proxy<FriendProxy>()) friends->delWorldCollectionInfo(_bookmark);
    hide();
}

}  // namespace game
