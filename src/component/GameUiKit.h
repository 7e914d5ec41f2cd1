#pragma once
// The UI kit as the module, view and panel bases see it: panel layouts,
// full-screen backgrounds, dialog frames and one-shot timeline effects.
#include "component/UiServices.h"
#include "framework/module/UiKit.h"

namespace component {

class GameUiKit : public framework::UiKit {
public:
    explicit GameUiKit(UiServices services) : _services(services) {}

    // For the game code that builds kit components outside a panel.
    UiServices& services() { return _services; }

    std::unique_ptr<framework::PanelSkin> loadSkin(const std::string& panelName, engine::Node* parent) override;
    std::unique_ptr<framework::PanelBackground> createPanelBg(engine::Node* root,
                                                              const engine::Callback& onClose) override;
    std::unique_ptr<framework::PanelBackground> createSecLvPanelBg(engine::Node* root, framework::BasicPanel& panel,
                                                                   bool tipLook, double contentHeight) override;
    void addTouchEventListener(engine::Widget* widget, const engine::Callback& callback,
                               const TouchOptions& options) override {
        _services.utils.addTouchEventListener(widget, callback, options);
    }
    bool playAction(const std::string& layoutName, const std::string& actionName,
                    const engine::Callback& onEnd) override {
        return _services.utils.playAction(layoutName, actionName, onEnd);
    }
    void stopAction(const std::string& layoutName, const std::string& actionName) override {
        _services.utils.stopAction(layoutName, actionName);
    }
    void playTimelineEffect(const std::string& name, engine::Node* parent, const engine::Vec2& position,
                            int localZOrder) override;

private:
    UiServices _services;
};

}  // namespace component
