/*
 * Builds a centred layer with a dialog frame and a layout on it, and keeps the three together
 * until they are released. The constructor makes the layer first because the other two are
 * attached to it. Later calls check each pointer, so after finalize() lookups give null and show()
 * and hide() do nothing.
 */
#include "component/DialogShell.h"

#include "component/UiServices.h"
#include "engine/scene/Director.h"

namespace component {

DialogShell::DialogShell(UiServices& services, engine::Node* parent, const std::string& layout,
                         const std::string& title, engine::Callback onClose) {
    const engine::Size win = engine::Director::current()->getWinSize();
    _layer = engine::Layout::create();
    _layer->setContentSize({640, 960});
    _layer->setAnchorPoint({0.5, 0.5});
    _layer->setPosition(win.width / 2, win.height / 2);
    _layer->setVisible(false);
    if (parent) parent->addChild(_layer);
    _frame = std::make_unique<UISecLvPanelBg>(services, _layer.get(), std::move(onClose));
    _frame->setTitle(title);
    _frame->hideCloseBtn(false);
    _skin = std::make_unique<UISkin>(services.layouts, layout);
    _skin->setParent(_layer.get());
    _skin->setVisible(false);
}

DialogShell::~DialogShell() { finalize(); }

// Frame and layout go before the layer they were built on. Each pointer is cleared once released,
// which is what lets the destructor call this again.
void DialogShell::finalize() {
    if (_frame) _frame->finalize();
    _frame.reset();
    if (_skin) _skin->finalize();
    _skin.reset();
    if (_layer) _layer->removeFromParent();
    _layer = nullptr;
}

engine::Widget* DialogShell::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(path) : nullptr;
}

bool DialogShell::isVisible() const { return _skin && _skin->isVisible(); }

void DialogShell::show() {
    if (_layer) _layer->setVisible(true);
    if (_skin) _skin->setVisible(true);
}

void DialogShell::hide() {
    if (_skin) _skin->setVisible(false);
    if (_layer) _layer->setVisible(false);
}

}  // namespace component
