/*
 * Routes typed text to one holder, kept with the keyboard switch in the current engine context.
 * The switch is called only when the focus goes from nobody to a field or from a field to nobody,
 * so moving between two fields leaves the keyboard up. Text that arrives without a holder is
 * dropped.
 */
#include "engine/input/TextInputFocus.h"

#include "engine/core/EngineContext.h"

namespace engine {

namespace {

struct FocusState {
    TextInputReceiver* holder = nullptr;
    std::function<void(bool)> keyboardSwitch;
};

// The focus of the current director's context; none without a director.
FocusState* state() {
    EngineContext* context = EngineContext::current();
    return context ? &context->state<FocusState>() : nullptr;
}

// A receiver that is not the holder changes nothing, so release can try every context.
void letGo(FocusState& s, TextInputReceiver* receiver) {
    if (!receiver || s.holder != receiver) return;
    s.holder = nullptr;
    if (s.keyboardSwitch) s.keyboardSwitch(false);
}

}  // namespace

void TextInputFocus::focus(TextInputReceiver* receiver) {
    FocusState* s = state();
    if (!s || !receiver || s->holder == receiver) return;
    TextInputReceiver* previous = s->holder;
    // The new holder is stored before the previous one is told: if that one calls release in
    // reply, it no longer matches and cannot switch the keyboard off.
    s->holder = receiver;
    if (previous)
        previous->textInputFocusLost();
    else if (s->keyboardSwitch)
        s->keyboardSwitch(true);
}

void TextInputFocus::release(TextInputReceiver* receiver) {
    // From every live context: a field may go after another director became current.
    for (EngineContext* context : EngineContext::live()) letGo(context->state<FocusState>(), receiver);
}

TextInputReceiver* TextInputFocus::current() {
    FocusState* s = state();
    return s ? s->holder : nullptr;
}

void TextInputFocus::setKeyboardSwitch(std::function<void(bool)> keyboardSwitch) {
    if (FocusState* s = state()) s->keyboardSwitch = std::move(keyboardSwitch);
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
