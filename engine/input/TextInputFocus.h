#pragma once
// Which text field the typed text goes to. A field that starts editing takes
// the focus (the previous holder loses it and stops editing); the window turns
// its text input on while some field holds the focus and off when the last
// one lets go. Without a window no keyboard switch is installed and the focus
// still routes text, so tests drive it exactly as the window does. The focus
// belongs to the current director's engine context: without a director no
// field takes it.
#include <functional>
#include <string>

namespace engine {

class TextInputReceiver {
public:
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void confirm() = 0;
    // Another field took the focus.
    virtual void textInputFocusLost() = 0;

protected:
    ~TextInputReceiver() = default;
};

class TextInputFocus {
public:
    static void focus(TextInputReceiver* receiver);
    // Only the holder can let go; the keyboard goes off with it.
    static void release(TextInputReceiver* receiver);
    static TextInputReceiver* current();
    // Called with true when the keyboard should show, false when it should go.
    static void setKeyboardSwitch(std::function<void(bool on)> keyboardSwitch);

    // What the window reports while text input is on; nothing without a holder.
    static void insertText(const std::string& utf8);
    static void deleteBackward();
    static void confirm();
};

}  // namespace engine
