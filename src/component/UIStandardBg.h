#pragma once
// A background strip stretched between an upper and a lower reference, each
// a world y or a widget, in a panel's root.
#include <memory>
#include <variant>

#include "component/UISkin.h"
#include "component/UiServices.h"

namespace component {

class UIStandardBg {
public:
    using Reference = std::variant<double, engine::Node*>;

    UIStandardBg(UiServices& services, engine::Node* panelRoot, const Reference& top, const Reference& bottom);
    ~UIStandardBg();

    void setDownOffset(const Reference& top, const Reference& bottom);
    void setLocalZOrder(int z) { _uiSkin->setLocalZOrder(z); }
    int getLocalZOrder() const { return _uiSkin->getLocalZOrder(); }
    UISkin& skin() { return *_uiSkin; }
    const engine::Size& defaultSize() const { return _defaultSize; }

private:
    std::unique_ptr<UISkin> _uiSkin;
    engine::Widget* _bg = nullptr;
    engine::Size _defaultSize;
};

}  // namespace component
