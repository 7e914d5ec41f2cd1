/*
 * Shows one red packet at a time on a card that is built once and reused. show() stores the
 * packet's data and starts the opening scale; fill() runs when that action ends and reads the
 * stored data, so the card's texts change only then. hide() stops the actions, which also cancels
 * a fill still waiting. The row template, the holder's resting height and the sender line outlive
 * a single showing, and fill() relies on them the next time.
 */
#include "component/UIRetPacket.h"

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "component/rich/RichTextMgr.h"
#include "engine/action/Actions.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/utils/Printf.h"
#include "game/const/TextWords.h"
#include "game/const/TwoLevelShells.h"

namespace component {

using engine::Value;

namespace {

// An id without a text gives an empty string, so a label is blanked and not left with its old
// words.
std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }

void setLabel(engine::Widget* root, const std::string& path, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(root ? engine::findWidgetByPath(root, path) : nullptr))
        label->setString(text);
}

}  // namespace

UIRetPacket::UIRetPacket(UiServices& services, engine::Node* parent)
    : Ref("UIRetPacket"), _services(services), _container(engine::Layout::create()), _skin(services.layouts, LAYOUT) {
    _container->setContentSize({WIDTH, HEIGHT});
    _container->setAnchorPoint({0.5, 0.5});
    _container->setPosition(WIDTH / 2, HEIGHT / 2);
    _container->setVisible(false);
    if (parent) parent->addChild(_container);
    // Without a layout the container stays hidden, and show() returns early on the same test.
    if (!_skin.root) return;
    _skin.setParent(_container.get());
    if (auto* list = dynamic_cast<engine::ListView*>(getChildByName("mainPanel/img_parent/listview_info"))) {
        // The layout's first item is the pattern for the rows. It must be cloned before the list
        // is emptied; with no item there is no template and fill() skips the list.
        if (engine::Widget* first = list->getItem(0)) _rowTemplate = first->clone();
        list->removeAllItems();
    }
    if (engine::Widget* close = getChildByName("mainPanel/btn_close"))
        services.utils.addTouchEventListener(close, engine::Callback::of<&UIRetPacket::hide>(this));
}

UIRetPacket::~UIRetPacket() { removeFromParent(); }

void UIRetPacket::removeFromParent() {
    _skin.finalize();
    if (_container) _container->removeFromParent();
}

// A container taken off its parent counts as hidden even while its own flag is still set.
bool UIRetPacket::isVisible() const { return _container && _container->isVisible() && _container->getParent(); }

void UIRetPacket::show(const Value& rows, const std::string& senderName, const Value& amount) {
    if (!_skin.root) return;
    _rows = rows;
    _senderName = senderName;
    _amount = amount;
    // Showing again during the opening drops the earlier scale and its pending fill, so the card
    // starts over from 0 and fills once.
    _container->stopAllActions();
    _container->setVisible(true);
    _container->setScale(0);
    _container->runAction(engine::Sequence::create(
        engine::ScaleTo::create(game::TwoLevelShells::TIME, 1),
        engine::CallFunc::create(engine::Callback::of<&UIRetPacket::fill>(this))));
}

void UIRetPacket::hide() {
    if (!_container) return;
    _container->stopAllActions();
    if (engine::Widget* holder = getChildByName("mainPanel/img_parent")) holder->stopAllActions();
    _container->setVisible(false);
}

void UIRetPacket::fill() {
    engine::Widget* main = getChildByName("mainPanel");
    if (!main) return;
    if (engine::Widget* holder = getChildByName("mainPanel/img_parent")) {
        // Recorded on the first fill only, since a later one may find the holder stopped in
        // mid-slide. With a resting y of 500 the holder jumps to 300 and the move by 200 brings it
        // back to 500.
        if (!_restingY) _restingY = holder->getPositionY();
        holder->stopAllActions();
        holder->setPositionY(*_restingY - SLIDE);
        holder->runAction(engine::Sequence::create(engine::DelayTime::create(SLIDE_DELAY),
                                                   engine::MoveBy::create(SLIDE_TIME, {0, SLIDE})));
    }

    // Only null means nothing was got; an amount of 0 still shows the success text and images. If
    // formatting fails, the unformatted text is shown.
    const bool got = !_amount.isNull();
    setLabel(main, "lab_tips",
             got ? framework::formatPrintf(word(GOT_TEXT), {Value(_amount.asInt())}).value_or(word(GOT_TEXT))
                 : word(GONE_TEXT));
    for (const char* path : SUCCESS_IMAGES)
        if (engine::Widget* image = getChildByName(path)) image->setVisible(got);
    setLabel(main, "img_parent/lab_desc", word(LIST_TEXT));

    if (auto* list = dynamic_cast<engine::ListView*>(getChildByName("mainPanel/img_parent/listview_info")); list && _rowTemplate) {
        list->removeAllItems();
        for (const Value& entry : _rows.items()) {
            engine::RefPtr<engine::Widget> row = _rowTemplate->clone();
            setLabel(row.get(), "lab_name", entry["name"].asText());
            setLabel(row.get(), "lab_info", std::to_string(entry["num"].asInt()) + word(AMOUNT_TEXT));
            list->pushBackCustomItem(row);
        }
    }

    // _shownSender starts empty, so without _hasSender a first sender with an empty name would
    // pass for already shown.
    if (_hasSender && _shownSender == _senderName) return;
    engine::Widget* holder = getChildByName("mainPanel/img_parent");
    if (!holder) return;
    if (_sender) _sender->removeFromParent();
    const Value elements = Value::list(
        {Value::map({{"txt", _senderName}, {"fontSize", SENDER_FONT_SIZE}, {"isUnderLine", 1}}),
         Value::map({{"txt", word(SENDER_TEXT)}, {"fontSize", SENDER_FONT_SIZE}})});
    auto [rich, width] = chat::RichTextMgr::getRich(elements, SENDER_WIDTH);
    (void)width;
    // Anchored by its top-left corner to the holder's top-left. As a child of the holder, the line
    // slides with the list.
    rich->setAnchorPoint({0, 1});
    rich->setPosition(0, holder->getContentSize().height);
    holder->addChild(rich);
    _sender = rich;
    _shownSender = _senderName;
    _hasSender = true;
}

}  // namespace component
