/*
 * Builds one input box per opening, chosen by the item's kind, and turns a confirm into the
 * matching request event. onShowHandler sets _typeId and _kind, and the later handlers branch on
 * them, so they act on the item of the latest opening. Name requests leave the dialog open until
 * the module hides it, while a notice hides it at once. The name may also come from the target
 * choice, which writes into the same box through updatePlayerInfo.
 */
#include "modules/especialGoodsUse/panel/EspecialGoodsUsePanel.h"

#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/FilterWordManager.h"
#include "game/proxy/RoleProxy.h"
#include "modules/especialGoodsUse/event/EspecialGoodsUseEvent.h"
#include "modules/especialGoodsUse/panel/EspecialSelectPanel.h"
#include "modules/especialGoodsUse/view/EspecialGoodsUseView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* NAME_AREA = "Panel_1/Panel_13";
constexpr const char* NOTICE_AREA = "Panel_1/Image_42";
constexpr const char* PREVIEW = "Panel_1/memoTxt";
constexpr engine::Color3B HINT_COLOUR{116, 98, 79};
constexpr int NAME_FONT_SIZE = 20;

// Placeholder text of the name box, by kind.
constexpr int PLACEHOLDERS[] = {3154, 4010, 4011, 4012};

// 2 per wide character, 1 per single byte.
int nameWidth(std::string_view text) {
    const framework::StringUtils::StringSize size = framework::StringUtils::getStringSize(text);
    return 2 * (size.units - size.ascii) + size.ascii;
}

}  // namespace

void EspecialGoodsUsePanel::initPanel() {
    BasicPanel::initPanel();
    if (auto* role = proxy<RoleProxy>()) _myName = role->getRoleName();
    addTouchEventListener(child("Panel_1/Button_1"), take<&EspecialGoodsUsePanel::onCloseTouch>());
    addTouchEventListener(child("Panel_1/Button_3"), take<&EspecialGoodsUsePanel::onCloseTouch>());
    addTouchEventListener(child("Panel_1/Button_2"), take<&EspecialGoodsUsePanel::onTargetTouch>());
    addTouchEventListener(child("Panel_1/Button_4"),
                          take<&EspecialGoodsUsePanel::onConfirmTouch>());
}

void EspecialGoodsUsePanel::onShowHandler(const Value& data) {
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _typeId = data["typeid"].asInt();
    _kind = data["num"].asInt();
    setTitle(true, data["name"].asText());
    // The old box must go before the kind is acted on. Otherwise a name box from the last opening
    // would stay in its area with its old text, next to the new box.
    removeBoxes();
    auto* preview = child<engine::Text>(PREVIEW);
    if (_kind == NOTICE) {
        _noticeBox = component::ComponentUtils::addEditeBox2(
            game->uiServices(), child(NOTICE_AREA), MAX_LENGTH, "", false,
            take<&EspecialGoodsUsePanel::onNoticeReturn>());
        if (preview) {
            preview->setString(getTextWord(NOTICE_HINT_TEXT));
            preview->setTextColor(engine::Color4B(HINT_COLOUR, 255));
        }
    } else {
        // The table ends at TARGET, so the range check guards the index; a kind such as 7 falls
        // back to the first placeholder.
        const int placeholder =
            _kind >= 0 && _kind <= TARGET ? PLACEHOLDERS[_kind] : PLACEHOLDERS[0];
        engine::EditBox* box = component::ComponentUtils::addEditeBox(
            game->uiServices(), child(NAME_AREA), MAX_LENGTH, getTextWord(placeholder), {}, false,
            NAME_BOX_IMAGE);
        if (box) box->setFontSize(NAME_FONT_SIZE);
        // The handle is weak, so later users have to test get() for null before they touch the
        // box.
        _nameBox = box;
        if (preview) preview->setString("");
    }
    if (engine::Node* area = getChildByName(NAME_AREA)) area->setVisible(_kind != NOTICE);
    if (engine::Node* area = getChildByName(NOTICE_AREA)) area->setVisible(_kind == NOTICE);
    // Only a locate or a target item can take its name from the target choice; the renames need a
    // newly typed one.
    if (engine::Node* target = getChildByName("Panel_1/Button_2"))
        target->setVisible(_kind == LOCATE || _kind == TARGET);
    if (auto* confirm = child<engine::Button>("Panel_1/Button_4"))
        confirm->setTitleText(getTextWord(_kind == LOCATE ? SEARCH_TEXT : CONFIRM_TEXT));
}

// Hiding the panel by whatever route also asks the module to close the whole screen, so the screen
// is not left open without its dialog.
void EspecialGoodsUsePanel::onHideHandler() {
    dispatchEvent(EspecialGoodsUseEvent::HIDE_SELF_EVENT);
}

void EspecialGoodsUsePanel::removeBoxes() {
    GC_PANEL_GUARD();
    // Both handles are checked because the last opening may have been of the other kind. Each is
    // emptied even when its box is already gone.
    for (engine::WeakRef<engine::EditBox>* held : {&_nameBox, &_noticeBox}) {
        engine::EditBox* box = held->get();
        *held = engine::WeakRef<engine::EditBox>();
        if (!box) continue;
        // The area around the box outlives it, so its touch listener is taken off as well; a tap
        // would otherwise still run a handler meant for the removed box. This needs getParent, so
        // it comes before removeFromParent.
        if (auto* host = dynamic_cast<engine::Widget*>(box->getParent())) {
            host->addTouchEventListener({});
            host->setTouchEnabled(false);
        }
        box->removeFromParent();
    }
}

// Only the preview is wrapped. The box keeps the text as typed, and onConfirmTouch reads the box,
// so the added line breaks are not sent.
void EspecialGoodsUsePanel::onNoticeReturn() {
    GC_PANEL_GUARD();
    auto* preview = child<engine::Text>(PREVIEW);
    engine::EditBox* box = _noticeBox.get();
    if (!preview || !box) return;
    const std::string& text = box->getText();
    if (text.empty()) {
        preview->setString(getTextWord(NOTICE_HINT_TEXT));
        preview->setTextColor(engine::Color4B(HINT_COLOUR, 255));
        return;
    }
    preview->setString(framework::StringUtils::getStringAddBackEnter(text, NOTICE_LINE_WIDTH));
    preview->setTextColor(engine::Color4B(framework::ColorUtils::wordColorDark01, 255));
}

void EspecialGoodsUsePanel::onConfirmTouch() {
    GC_PANEL_GUARD();
    if (_kind == NOTICE) {
        engine::EditBox* box = _noticeBox.get();
        Game* game = gameOf(getView().getState());
        const std::string typed = box ? box->getText() : "";
        // A missing box counts as empty text, so it ends here with the same message.
        if (typed.empty()) {
            showSysMessage(getTextWord(EMPTY_NOTICE_TEXT));
            return;
        }
        const std::string mess = game ? game->uiServices().filterWords.wordFilter(typed) : typed;
        dispatchEvent(EspecialGoodsUseEvent::USESENDNOTICE_REQ,
                      Value::map({{"typeId", _typeId}, {"mess", mess}}));
        dispatchEvent(EspecialGoodsUseEvent::HIDE_SELF_EVENT);
        return;
    }
    engine::EditBox* box = _nameBox.get();
    const std::string name = box ? box->getText() : "";
    if (name.empty()) return;
    const int width = nameWidth(name);
    // Kind 3 skips the width check. For the others, four wide characters make 8 and pass, three
    // single bytes make 3 and fail, and seven wide characters make 14 and fail.
    if (_kind <= LOCATE && (width < MIN_NAME_WIDTH || width > MAX_NAME_WIDTH)) {
        showSysMessage(getTextWord(NAME_WIDTH_TEXT));
        return;
    }
    if (_kind == LOCATE) {
        dispatchEvent(EspecialGoodsUseEvent::CHECKPLAYERPOINTREQ,
                      Value::map({{"typeId", _typeId}, {"name", name}}));
        // Locating returns before the own-name check and the item request. The module decides from
        // the answer whether the dialog closes.
        return;
    }
    if (_kind == TARGET && name == _myName) {
        showSysMessage(getTextWord(OWN_NAME_TEXT));
        return;
    }
    // No hide follows: the module closes the screen on success, and a name that is not found stays
    // in the box to be corrected.
    dispatchEvent(EspecialGoodsUseEvent::ESPECIALGOODSUSE_REQ,
                  Value::map({{"typeId", _typeId}, {"name", name}}));
}

void EspecialGoodsUsePanel::onCloseTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(EspecialGoodsUseEvent::HIDE_SELF_EVENT);
}

void EspecialGoodsUsePanel::onTargetTouch() {
    GC_PANEL_GUARD();
    // The dialog is not hidden first, so its name box is still there to receive the chosen name.
    static_cast<EspecialGoodsUseView&>(getView()).getEspecialSelectPanel()->show();
}

// Replaces what was typed. During a notice there is no name box, and the call does nothing.
void EspecialGoodsUsePanel::updatePlayerInfo(const Value& record) {
    GC_PANEL_GUARD();
    if (engine::EditBox* box = _nameBox.get()) box->setText(record["name"].asText());
}

// Null for a notice, before the first opening and after the box has been removed.
engine::EditBox* EspecialGoodsUsePanel::getNameBox() {
    GC_PANEL_GUARD(nullptr);
    return _nameBox.get();
}

engine::EditBox* EspecialGoodsUsePanel::getNoticeBox() {
    GC_PANEL_GUARD(nullptr);
    return _noticeBox.get();
}

}  // namespace game
