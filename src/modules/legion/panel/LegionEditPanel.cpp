/*
 * Edits the legion's join settings, starting from the store's record on each showing and ending in
 * one request on save. The widgets themselves hold the edit: the radio group, the two tick boxes
 * with their number texts, and the notice box. One keypad serves both condition lines, so
 * onCondTouch sets the limit and passes the touched node, and onKeyNumber uses that node to find
 * the text to fill. onSaveTap then reads everything back from the widgets.
 */
#include "modules/legion/panel/LegionEditPanel.h"

#include <charconv>
#include <string>

#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/proxy/LegionProxy.h"

namespace game {

using engine::Value;

namespace {

// The join condition lines: the key each stands for and its greatest number.
struct CondLine {
    // Name of the node that holds the line's touchImg, condBox and numTxt.
    const char* panel;
    const char* key;
    int64_t max;
};

// The order is fixed: condition(1) reads the first entry and onSaveTap sends its result as
// joinCond1, condition(2) the second as joinCond2.
constexpr CondLine LINES[] = {
    {"condPanel1", "joinCond1", LegionEditPanel::MAX_LEVEL_COND},
    {"condPanel2", "joinCond2", LegionEditPanel::MAX_CAPACITY_COND},
};

}  // namespace

void LegionEditPanel::finalize() {
    if (_keyBoard) _keyBoard->finalize();
    _keyBoard = nullptr;
    _noticeBox = nullptr;
    _joinGroup.reset();
    BasicPanel::finalize();
}

void LegionEditPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    // The selected index is used as joinType without conversion, both when drawing and when
    // saving.
    _joinGroup = std::make_unique<component::UIRadioGroup>(
        std::vector<engine::CheckBox*>{child<engine::CheckBox>("join1Box"), child<engine::CheckBox>("join2Box")});
    for (const CondLine& line : LINES) {
        if (engine::Widget* touch = child(std::string(line.panel) + "/touchImg")) {
            addTouchEventListener(touch, take<&LegionEditPanel::onCondTouch>());
        }
    }
    if (Game* game = gameOf(getView().getState())) {
        // Created with the larger of the two limits; onCondTouch sets the line's own limit before
        // each opening.
        _keyBoard = engine::make<component::UINumKeyBoard>(game->uiServices(), getPanelRoot(), MAX_CAPACITY_COND,
                                                           take<&LegionEditPanel::onKeyNumber>());
        _noticeBox = component::ComponentUtils::addEditeBox2(game->uiServices(), child("inputPanel"),
                                                             NOTICE_LENGTH, " ", false,
                                                             take<&LegionEditPanel::onNoticeConfirmed>());
    }
    addTouchEventListener(child("saveBtn"), take<&LegionEditPanel::onSaveTap>());
}

void LegionEditPanel::onShowHandler(const Value& /*data*/) {
    auto* legion = proxy<LegionProxy>();
    const Value mine = legion ? legion->getMineInfo() : Value();
    if (_joinGroup) _joinGroup->setSelectIndex(static_cast<int>(mine["joinType"].asInt()));
    for (const CondLine& line : LINES) {
        const int64_t value = mine[line.key].asInt();
        const std::string panel(line.panel);
        // The tick is derived from the stored number: 30 shows a ticked box and "30", 0 an
        // unticked box and "0".
        if (auto* box = child<engine::CheckBox>(panel + "/condBox")) box->setSelected(value > 0);
        setText(panel + "/numTxt", std::to_string(value));
    }
    const std::string notice = mine["notice"].asText();
    setText("noticeTxt", notice);
    if (_noticeBox) _noticeBox->setText(notice);
}

void LegionEditPanel::onCondTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender || !_keyBoard) return;
    for (const CondLine& line : LINES) {
        // The touched image is matched to its line by its parent node, since both lines share this
        // handler.
        if (sender->getParent() != getChildByName(line.panel)) continue;
        _keyBoard->setMaxNum(line.max);
        _keyBoard->show(sender);
    }
}

void LegionEditPanel::onKeyNumber(const Value& typed) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(typed["sender"].asObject());
    if (!sender) return;
    const Value value = typed["value"];
    // A value that is not a number empties the text, which condition later reads as 0.
    setText(sender->getParent(), "numTxt", value.isNumber() ? std::to_string(value.asInt()) : std::string());
}

void LegionEditPanel::onNoticeConfirmed() {
    GC_PANEL_GUARD();
    // Only the label gets the line breaks; the box keeps the text as typed, and that is what
    // onSaveTap sends.
    if (_noticeBox) setText("noticeTxt", framework::StringUtils::getStringAddBackEnter(_noticeBox->getText(), NOTICE_LINE));
}

int64_t LegionEditPanel::condition(int line) {
    GC_PANEL_GUARD(0);
    // The line counts from 1 and is not checked, so callers must pass 1 or 2.
    const std::string panel(LINES[line - 1].panel);
    auto* box = child<engine::CheckBox>(panel + "/condBox");
    auto* number = child<engine::Text>(panel + "/numTxt");
    if (!box || !box->isSelected() || !number) return 0;
    const std::string text = number->getString();
    int64_t value = 0;
    // Text without leading digits leaves value at 0, so a ticked box with an empty number gives 0,
    // the same as an unticked one; "45" gives 45.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void LegionEditPanel::onSaveTap() {
    GC_PANEL_GUARD();
    const int joinType = _joinGroup ? _joinGroup->getCurSelectIndex() : 0;
    // Index 0, also taken when there is no radio group, closes the panel and sends nothing,
    // whatever else was edited.
    if (joinType == 0) {
        hide();
        return;
    }
    const std::string notice = _noticeBox ? _noticeBox->getText() : std::string();
    // An empty notice goes out as a single space, never as an empty string.
    const Value edit = Value::map({{"joinType", joinType},
                                   {"joinCond1", condition(1)},
                                   {"joinCond2", condition(2)},
                                   {"notice", notice.empty() ? std::string(" ") : notice}});
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220210Req(edit);
}

}  // namespace game
