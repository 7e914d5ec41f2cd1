/*
 * Builds the concrete kit components and hands them out as the framework's interfaces, so panels
 * need not know the classes behind them. Skins, backgrounds and frames pass to the caller as
 * unique pointers, while an effect is left with the parent it was created on and not returned.
 */
#include "component/GameUiKit.h"

#include "component/UICCBLayer.h"
#include "component/UIPanelBg.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "framework/module/BasicPanel.h"

namespace component {

std::unique_ptr<framework::PanelSkin> GameUiKit::loadSkin(const std::string& panelName, engine::Node* parent) {
    auto skin = std::make_unique<UISkin>(_services.layouts, panelName);
    skin->setParent(parent);
    return skin;
}

std::unique_ptr<framework::PanelBackground> GameUiKit::createPanelBg(engine::Node* root,
                                                                     const engine::Callback& onClose) {
    return std::make_unique<UIPanelBg>(_services, root, onClose);
}

std::unique_ptr<framework::PanelBackground> GameUiKit::createSecLvPanelBg(engine::Node* root,
                                                                          framework::BasicPanel& panel,
                                                                          bool tipLook, double contentHeight) {
    // The close button has no callback from the caller here: it hides the panel itself, and the
    // callback is bound to that panel.
    auto frame = std::make_unique<UISecLvPanelBg>(
        _services, root, engine::Callback::bind(&panel, [&panel] { panel.hide(); }, "dialog close"),
        UISecLvPanelBg::Options(), tipLook);
    // The height is set before the frame is handed over, so the panel receives it already sized.
    frame->setContentHeight(contentHeight);
    return frame;
}

void GameUiKit::playTimelineEffect(const std::string& name, engine::Node* parent, const engine::Vec2& position,
                                   int localZOrder) {
    auto layer = UICCBLayer::create(_services.files, name, parent, {}, {}, true);
    layer->setPosition(position.x, position.y);
    layer->setLocalZOrder(localZOrder);
}

}  // namespace component
