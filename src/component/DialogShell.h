#pragma once
// The body of a second-level dialog that a screen makes by hand: a 640 x 960
// layer centred in the window on the parent, the dialog frame on it with its
// title and close button (the close runs `onClose`), and a layout over the
// frame. Everything starts hidden; show() and hide() turn the layer and the
// layout together. The owner fills the layout and sizes the frame.
// finalize() releases the frame and the layout and takes the layer off its
// parent; it runs again, harmlessly, on destruction.
#include <memory>
#include <string>

#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Layout.h"

namespace component {

struct UiServices;

class DialogShell {
public:
    DialogShell(UiServices& services, engine::Node* parent, const std::string& layout, const std::string& title,
                engine::Callback onClose);
    ~DialogShell();
    DialogShell(const DialogShell&) = delete;
    DialogShell& operator=(const DialogShell&) = delete;

    engine::Widget* getChildByName(const std::string& path) const;
    bool isVisible() const;
    void show();
    void hide();
    UISecLvPanelBg* frame() const { return _frame.get(); }
    void finalize();

private:
    engine::RefPtr<engine::Layout> _layer;
    std::unique_ptr<UISecLvPanelBg> _frame;
    std::unique_ptr<UISkin> _skin;
};

}  // namespace component
