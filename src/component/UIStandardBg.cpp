/*
 * Computes the height and position of a background strip from two references and applies them to
 * the layout's root. The constructor attaches the skin and records the original size of "Bg"
 * before the first placement; setDownOffset can be called again whenever the references move.
 */
#include "component/UIStandardBg.h"

#include "framework/utils/NodeUtils.h"

namespace component {
namespace {

// A node without a parent has its own y taken as the world y.
double worldY(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()).y : node->getPositionY();
}

}  // namespace

UIStandardBg::UIStandardBg(UiServices& services, engine::Node* panelRoot, const Reference& top,
                           const Reference& bottom)
    : _uiSkin(std::make_unique<UISkin>(services.layouts, "UIStandardBg")) {
    _uiSkin->setParent(panelRoot);
    _uiSkin->setTouchEnabled(false);
    _bg = _uiSkin->getChildByName("Bg");
    if (_bg) _defaultSize = _bg->getContentSize();
    setDownOffset(top, bottom);
}

UIStandardBg::~UIStandardBg() { _uiSkin->finalize(); }

void UIStandardBg::setDownOffset(const Reference& top, const Reference& bottom) {
    engine::Node* root = _uiSkin->getRootNode();
    if (!root) return;
    const double s = framework::NodeUtils::getAdaptiveScale();
    // A widget reference must not be null, because its position is read at once.
    const double upper = std::holds_alternative<double>(top) ? std::get<double>(top) : worldY(std::get<engine::Node*>(top));
    double lowerWorld = 0, lowerHeight = 0, stripY = 0;
    if (std::holds_alternative<double>(bottom)) {
        // With plain numbers, top 800 and bottom 200 give a strip 600 high at y 200.
        lowerWorld = stripY = std::get<double>(bottom);
    } else {
        engine::Node* widget = std::get<engine::Node*>(bottom);
        lowerWorld = worldY(widget);
        lowerHeight = widget->getContentSize().height;
        // A low-anchored widget is cleared by its full height, others by half. At scale 1, anchor
        // 0, y 50 and height 100 put the strip at 150.
        const double reach = widget->getAnchorPoint().y < 0.5 ? lowerHeight : lowerHeight / 2;
        stripY = widget->getPositionY() + reach / s;
    }
    root->setContentSize({root->getContentSize().width, upper - lowerWorld - lowerHeight});
    root->setPosition(0, stripY);
}

}  // namespace component
