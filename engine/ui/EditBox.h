#pragma once
// A single-line text input over a nine-slice background, showing its
// placeholder while empty. A tap on it, or openKeyboard(), starts editing
// (event Began); typed text arrives through insertText() (the window's text
// input, or a test), each change reports Changed; confirming with return
// reports Return then Ended, closing the keyboard reports Ended. While
// editing the box holds the text input focus, so the window's typing,
// backspace and return reach it; another box opening its keyboard ends this
// one's editing. The maximum length counts characters (UTF-8 code points), not bytes.
#include <functional>
#include <string>

#include "engine/input/TextInputFocus.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

enum class EditBoxEventType { Began, Changed, Ended, Return };
// Any: any text; Numeric: digits; Decimal: digits and one point;
// PhoneNumber: digits and "+-() "; EmailAddress, Url and SingleLine: any text on one line.
enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };

class EditBox : public Widget, private TextInputReceiver {
public:
    static RefPtr<EditBox> create(const Size& size, const ImageSource& background = {});
    ~EditBox() override;

    using EventHandler = std::function<void(EditBox* sender, EditBoxEventType type)>;
    void addEventListener(EventHandler handler) { _handler = std::move(handler); }

    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text) { _placeholder->setString(text); }
    const std::string& getPlaceHolder() const { return _placeholder->getString(); }
    // 0: no limit.
    void setMaxLength(std::size_t characters);
    std::size_t getMaxLength() const { return _maxLength; }
    void setFontSize(int size);
    int getFontSize() const { return _label->getFontSize(); }
    void setFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color3B& color);
    void setInputMode(EditBoxInputMode mode) { _mode = mode; }
    EditBoxInputMode getInputMode() const { return _mode; }
    void setBackground(const ImageSource& source) { _background.setSource(source); }
    const ImageSource& getBackground() const { return _background.getSource(); }
    void setCapInsets(const Rect& insets) { _background.setCapInsets(insets); }

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return _editing; }
    // Typing while editing: what the input mode does not accept, and what
    // goes past the maximum length, is dropped.
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    // The return key.
    void confirm() override;

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    EditBox();
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void onOwnTouch(TouchEventType type, Touch& touch) override;
    // A box taken off the screen stops editing, or it would keep the keyboard;
    // quietly, since whoever handles its events may be going away with it.
    void onExit() override;

private:
    void textInputFocusLost() override { closeKeyboard(); }
    bool accepts(const std::string& character) const;
    void report(EditBoxEventType type);

    std::string _text;
    std::size_t _maxLength = 0;
    EditBoxInputMode _mode = EditBoxInputMode::Any;
    WidgetImage _background;
    RefPtr<Text> _label, _placeholder;
    bool _editing = false;
    EventHandler _handler;
};

}  // namespace engine
