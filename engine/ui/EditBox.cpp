/*
 * Edits a text at its end only, a whole UTF-8 character at a time. openKeyboard() and
 * closeKeyboard() switch _editing and the input focus together; insertText(), deleteBackward() and
 * confirm() do nothing unless _editing is set. _text is the value, and each change to it is passed
 * on to _label, which draws it. Began, Changed and Ended go out after the state has changed.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {

namespace {

// The UTF-8 characters of a text; a broken sequence counts one byte a character.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xE2 shifted by 4 is 14, so three bytes.
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 1;
        // A sequence cut off by the end counts as one byte, so i never passes the end of the text.
        if (i + n > text.size()) n = 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

RefPtr<EditBox> EditBox::create(const Size& size, const ImageSource& background) {
    RefPtr<EditBox> box(new EditBox());
    box->setContentSize(size);
    box->setBackground(background);
    return box;
}

EditBox::EditBox() : Widget("EditBox"), _label(Text::create()), _placeholder(Text::create()) {
    _background.setScale9Enabled(true);
    for (Text* t : {_label.get(), _placeholder.get()}) {
        t->setTextVerticalAlignment(TextVAlign::Center);
        t->setFontSize(20);
    }
    _placeholder->setTextColor({160, 160, 160, 255});
    setTouchEnabled(true);
}

// Without this the focus could be left pointing to a destroyed box.
EditBox::~EditBox() { TextInputFocus::release(this); }

RefPtr<Widget> EditBox::createCloneInstance() const { return create({}); }

void EditBox::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const EditBox*>(&model);
    if (!m) return;
    _text = m->_text;
    _label->setString(m->_text);
    _label->setFontSize(m->getFontSize());
    _label->setTextColor(m->_label->getTextColor());
    _placeholder->setString(m->getPlaceHolder());
    _placeholder->setFontSize(m->getFontSize());
    _placeholder->setTextColor(m->_placeholder->getTextColor());
    _maxLength = m->_maxLength;
    _mode = m->_mode;
    _background.setSource(m->getBackground());
    _background.setCapInsets(m->_background.getCapInsets());
}

// Takes the text as it is: the mode and the length limit apply to typing only, and no event is
// reported.
void EditBox::setText(const std::string& text) {
    _text = text;
    _label->setString(text);
}

void EditBox::setMaxLength(std::size_t n) { _maxLength = n; }

void EditBox::setFontSize(int size) {
    _label->setFontSize(size);
    _placeholder->setFontSize(size);
}

void EditBox::setFontColor(const Color3B& c) { _label->setTextColor({c.r, c.g, c.b, 255}); }

void EditBox::setPlaceholderFontColor(const Color3B& c) {
    _placeholder->setTextColor({c.r, c.g, c.b, 255});
}

void EditBox::onOwnTouch(TouchEventType type, Touch& touch) {
    if (type == TouchEventType::Ended && hitTest(touch.getLocation())) openKeyboard();
}

void EditBox::onExit() {
    // Cleared first: should the release call back through textInputFocusLost(), closeKeyboard()
    // returns at once and no Ended goes out.
    _editing = false;
    TextInputFocus::release(this);
    Widget::onExit();
}

void EditBox::openKeyboard() {
    if (_editing) return;
    _editing = true;
    TextInputFocus::focus(this);
    report(EditBoxEventType::Began);
}

void EditBox::closeKeyboard() {
    if (!_editing) return;
    // Cleared before the release, so a nested call stops at the test above and Ended is reported
    // once.
    _editing = false;
    TextInputFocus::release(this);
    report(EditBoxEventType::Ended);
}

void EditBox::confirm() {
    if (!_editing) return;
    report(EditBoxEventType::Return);
    closeKeyboard();
}

bool EditBox::accepts(const std::string& ch) const {
    if (ch == "\n" || ch == "\r") return false;
    auto digit = [&] { return ch.size() == 1 && std::isdigit(static_cast<unsigned char>(ch[0])); };
    switch (_mode) {
        case EditBoxInputMode::Numeric: return digit();
        case EditBoxInputMode::Decimal:
            // Looks at the text typed so far, which insertText() extends as it goes: typing 1.2.3
            // gives 1.23.
            return digit() || (ch == "." && _text.find('.') == std::string::npos);
        case EditBoxInputMode::PhoneNumber:
            return digit() ||
                   (ch.size() == 1 && std::string("+-() ").find(ch[0]) != std::string::npos);
        default: return true;
    }
}

void EditBox::insertText(const std::string& utf8) {
    if (!_editing) return;
    std::size_t count = characters(_text).size();
    std::string added;
    for (const std::string& ch : characters(utf8)) {
        // The limit ends the loop, while a refused character is merely skipped and uses none of
        // it: with Numeric, a limit of 3 and the text 1, typing 2a34 gives 123.
        if (_maxLength && count >= _maxLength) break;
        if (!accepts(ch)) continue;
        _text += ch;
        added += ch;
        ++count;
    }
    if (added.empty()) return;
    _label->setString(_text);
    report(EditBoxEventType::Changed);
}

void EditBox::deleteBackward() {
    if (!_editing || _text.empty()) return;
    std::vector<std::string> chars = characters(_text);
    // Cuts the last character whole, however many bytes it takes, so no partial sequence is left.
    _text.resize(_text.size() - chars.back().size());
    _label->setString(_text);
    report(EditBoxEventType::Changed);
}

void EditBox::report(EditBoxEventType type) {
    if (!_handler) return;
    // Holds the box and a copy of the handler through the call, since the handler may drop the one
    // or replace the other.
    RefPtr<EditBox> self(this);
    auto handler = _handler;
    handler(this, type);
}

void EditBox::draw(RenderContext& context, const AffineTransform& toWindow) {
    const Size& s = getContentSize();
    _background.draw(context, toWindow, Rect(0, 0, s.width, s.height));
    // The text starts a little in from the left edge.
    constexpr double INSET = 8;
    Text& shown = _text.empty() ? *_placeholder : *_label;
    if (shown.getString().empty()) return;
    // A box 200 wide leaves 184 for the text; one narrower than 16 gets 0, not a negative width.
    Size area(std::max(0.0, s.width - 2 * INSET), s.height);
    shown.setTextAreaSize(area);
    shown.setContentSize(area);
    shown.draw(context, AffineTransform::translation(INSET, 0).concat(toWindow));
}

}  // namespace engine
