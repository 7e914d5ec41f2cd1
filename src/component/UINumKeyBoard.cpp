/*
 * Builds a number from key taps and passes each result to the callback as a map of sender and
 * value. lastNum is null before the first key, empty text after a clear, and a number otherwise;
 * cacheNum remembers the value from the last digit tap. Closing resets both, so each showing
 * starts empty.
 */
#include "component/UINumKeyBoard.h"

#include <charconv>

namespace component {

UINumKeyBoard::UINumKeyBoard(UiServices& services, engine::Node* parent, int64_t maxNum, engine::Callback callback)
    : Ref("UINumKeyBoard"),
      _services(services),
      _uiSkin(std::make_unique<UISkin>(services.layouts, "UINumKeyBoard")),
      _maxNum(maxNum),
      _numcallback(std::move(callback)) {
    _uiSkin->setParent(parent);
    _uiSkin->setVisible(false);
    if (engine::Widget* keys = _uiSkin->getChildByName("numInputPanel")) {
        for (const auto& child : keys->getChildren()) {
            auto* key = dynamic_cast<engine::Widget*>(child.get());
            if (!key || key->getName() == "Image_40") continue;
            services.utils.addTouchEventListener(key, engine::Callback::of<&UINumKeyBoard::onKey>(this));
        }
    }
    if (engine::Widget* root = _uiSkin->getRootNode()) {
        services.utils.addTouchEventListener(root, engine::Callback::of<&UINumKeyBoard::onClose>(this));
    }
}

UINumKeyBoard::~UINumKeyBoard() { finalize(); }

void UINumKeyBoard::show(engine::Node* sender) {
    _uiSkin->setVisible(true);
    _sender = engine::WeakRef<engine::Node>(sender);
}

void UINumKeyBoard::hide() { _uiSkin->setVisible(false); }

void UINumKeyBoard::tell(const engine::Value& value) {
    if (_numcallback) _numcallback(engine::Value::map({{"sender", _sender.get()}, {"value", value}}));
}

void UINumKeyBoard::onKey(const engine::Value& event) {
    auto* widget = dynamic_cast<engine::Widget*>(event.get("sender").asObject());
    if (!widget) return;
    // The key is what follows the first six characters of the widget's name; substr throws on a
    // shorter name, so each wired child needs that prefix.
    const std::string key = widget->getName().substr(std::string_view("numBtn").size());
    if (key == "E") {
        onClose();
        return;
    }
    if (key == "C") {
        // cacheNum is left alone here, so onClose can still bring the number back.
        lastNum = engine::Value("");
        tell(lastNum);
        return;
    }
    const std::string written = (lastNum.isNumber() ? std::to_string(lastNum.asInt()) : std::string()) + key;
    int64_t candidate = 0;
    auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), candidate);
    // A number too long to hold is above any greatest number.
    const bool fits = error == std::errc() && end == written.data() + written.size();
    // With a greatest number of 100, 12 followed by 5 makes 125, which is refused; lastNum stays
    // 12 and is told again.
    if (fits && candidate <= _maxNum) lastNum = engine::Value(candidate);
    cacheNum = lastNum;
    tell(lastNum);
}

void UINumKeyBoard::onClose() {
    // Closing right after a clear tells the number held before it, so the receiver is not left
    // with empty text.
    if (lastNum.isText() && lastNum.asText().empty() && !cacheNum.isNull()) tell(cacheNum);
    lastNum = engine::Value();
    cacheNum = engine::Value();
    hide();
}

void UINumKeyBoard::finalize() {
    if (_uiSkin) _uiSkin->finalize();
}

}  // namespace component
