#pragma once
// A numeric keypad that types a number of at most a greatest value into a
// field: digits append, "C" clears, "E" or a tap around the keys closes. The
// keys share one handler and so one double-tap lock. The callback hears
// {"sender" (the widget that opened the keypad), "value" (a number or "")};
// made from a panel's member, it is called on that panel.
#include <memory>
#include <optional>

#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace component {

class UINumKeyBoard : public engine::Ref {
public:
    UINumKeyBoard(UiServices& services, engine::Node* parent, int64_t maxNum, engine::Callback callback);
    ~UINumKeyBoard() override;

    void show(engine::Node* sender);
    void hide();
    void setMaxNum(int64_t maxNum) { _maxNum = maxNum; }
    bool isShown() const { return _uiSkin->isVisible(); }
    UISkin& skin() { return *_uiSkin; }
    void finalize();

private:
    void onKey(const engine::Value& event);
    void onClose();
    void tell(const engine::Value& value);

    UiServices& _services;
    std::unique_ptr<UISkin> _uiSkin;
    int64_t _maxNum;
    engine::Callback _numcallback;
    engine::WeakRef<engine::Node> _sender;
    engine::Value lastNum;   // null, "" or a number
    engine::Value cacheNum;  // null until a value is accepted
};

}  // namespace component
