#include "engine/input/TextInputFocus.h"

namespace engine {

namespace {

struct FocusState {
    TextInputReceiver* holder = nullptr;
    std::function<void(bool)> keyboardSwitch;
};

FocusState& state() {
    static FocusState s;
    return s;
}

}  // namespace

void TextInputFocus::focus(TextInputReceiver* receiver) {
    FocusState& s = state();
    if (!receiver || s.holder == receiver) return;
    TextInputReceiver* previous = s.holder;
    s.holder = receiver;
    if (previous)
        previous->textInputFocusLost();
    else if (s.keyboardSwitch)
        s.keyboardSwitch(true);
}

void TextInputFocus::release(TextInputReceiver* receiver) {
    FocusState& s = state();
    if (!receiver || s.holder != receiver) return;
    s.holder = nullptr;
    if (s.keyboardSwitch) s.keyboardSwitch(false);
}

TextInputReceiver* TextInputFocus::current() { return state().holder; }

void TextInputFocus::setKeyboardSwitch(std::function<void(bool)> keyboardSwitch) {
    state().keyboardSwitch = std::move(keyboardSwitch);
}

void TextInputFocus::insertText(const std::string& utf8) {
    if (TextInputReceiver* holder = current()) holder->insertText(utf8);
}

void TextInputFocus::deleteBackward() {
    if (TextInputReceiver* holder = current()) holder->deleteBackward();
}

void TextInputFocus::confirm() {
    if (TextInputReceiver* holder = current()) holder->confirm();
}

}  // namespace engine
