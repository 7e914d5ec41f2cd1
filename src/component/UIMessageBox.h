#pragma once
// The confirm dialog: a text with OK and Cancel, or a single OK when no OK
// callback is given. `show` marks the box open and builds it 30 ms later
// on the parent (the state's "uiTopLayer" unless moved), in a dialog frame of the normal
// look. A tap on a button plays "Button", runs that button's callback and
// frees the box 30 ms later; from that tap on the buttons do nothing, so a
// second tap cannot run a callback again. An open box keeps itself alive
// until it is freed or, once built, its tree is cleaned up, so its creator
// may hold only a plain pointer.
#include <memory>
#include <string>

#include "component/SelfHold.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace framework {
class BasicPanel;
}

namespace component {

class UIMessageBox : public engine::Ref {
public:
    static constexpr int DEFAULT_Z = 1000;
    static constexpr int BUILD_DELAY_MS = 30;
    static constexpr int FREE_DELAY_MS = 30;
    static constexpr double FRAME_HEIGHT = 250;
    static constexpr int LINE_WIDTH = 20;

    UIMessageBox(UiServices& services, engine::Node* parent);
    ~UIMessageBox() override;

    // Ignored while the box is open. Empty titles are texts 100 and 101.
    void show(const std::string& text, const engine::Callback& okCallback = {},
              const engine::Callback& cancelCallback = {}, const std::string& okText = "",
              const std::string& cancelText = "");
    // Both act only before the box is built.
    void setLocalZOrder(int z) { _localZOrder = z; }
    void setParent(engine::Node* parent) { _parent = parent; }
    void setPanel(framework::BasicPanel* panel) { _panel = panel; }
    // The two-button form's OK once the box is built.
    engine::Button* getOkBtn() const { return _okBtn; }
    bool isOpen() const { return _isOpen; }
    bool isBuilt() const { return _uiSkin != nullptr; }
    UISkin* skin() const { return _uiSkin.get(); }
    void finalize();

private:
    void build();
    void wire(engine::Button* button, bool ok);
    void onButton(bool ok);

    UiServices& _services;
    engine::RefPtr<engine::Node> _parent;
    int _localZOrder = DEFAULT_Z;
    bool _isOpen = false;
    bool _closed = false;
    framework::BasicPanel* _panel = nullptr;
    std::unique_ptr<UISkin> _uiSkin;
    std::unique_ptr<UISecLvPanelBg> _secLvBg;
    engine::Button* _okBtn = nullptr;
    std::string _text, _okText, _cancelText;
    engine::Callback _ok, _cancel;
    SelfHold _self;
};

}  // namespace component
