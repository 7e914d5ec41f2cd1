#pragma once
// What the module, view and panel bases use of the UI kit: a panel's loaded
// layout, its background (the full-screen background or the dialog frame),
// the tab control a tab bar attaches to it, and the timeline effects a module
// plays. The UI kit implements these; tests use small fakes.
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "game/const/ModuleConfig.h"

namespace component {
struct TouchOptions;
}

namespace framework {

class BasicPanel;

// A layout loaded from "ui/<name>.ExportJson", its root added to a parent node.
class PanelSkin {
public:
    virtual ~PanelSkin() = default;
    virtual engine::Node* getRootNode() = 0;
    // A widget found by a path of names separated by "/"; null when none.
    virtual engine::Node* getChildByName(const std::string& path) = 0;
    // Whether the root itself takes touches / is enabled.
    virtual void setTouchEnabled(bool on) = 0;
    virtual void setEnabled(bool on) = 0;
    // Removes the root from its parent.
    virtual void finalize() = 0;
};

class PanelBackground {
public:
    virtual ~PanelBackground() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void finalize() = 0;
    // A text title, or the image "images/titleIcon/<name>.png" when isImage.
    virtual void setIsShowName(bool show, const std::string& name = "", bool isImage = false,
                               const std::string& extra = "") = 0;
    virtual void setCloseBtnStatus(bool shown) = 0;
    virtual engine::Node* getCloseBtn() = 0;
    virtual engine::Node* topAdaptivePanel() = 0;
    virtual double getBgTopY() = 0;
    virtual void setBgType(game::ModulePanelBgType type) = 0;
    virtual void setBgImg3Full() = 0;
    virtual void setBgImg3Tab() = 0;
    virtual void stopBgMove() = 0;
    virtual void setLocalZOrder(int z) = 0;
    virtual void setNewbgImg3(engine::Node* widget, bool line) = 0;
    virtual void adjustBootomBg(engine::Node* widget, engine::Node* reference, bool hide,
                                bool line) = 0;
    virtual void setNewbgImg(engine::Node* widget, bool noLine) = 0;
    // The dialog frame's dimming colour behind its content; the full-screen
    // background has none and ignores it.
    virtual void setBgColorOpacity(uint8_t opacity) = 0;
};

class UiKit {
public:
    virtual ~UiKit() = default;
    virtual std::unique_ptr<PanelSkin> loadSkin(const std::string& panelName,
                                                engine::Node* parent) = 0;
    // The full-screen background on the layout root; its close button calls onClose.
    virtual std::unique_ptr<PanelBackground> createPanelBg(engine::Node* root,
                                                           const engine::Callback& onClose) = 0;
    // The dialog frame of the given content height; its close button hides the panel.
    virtual std::unique_ptr<PanelBackground> createSecLvPanelBg(engine::Node* root,
                                                                BasicPanel& panel, bool tipLook,
                                                                double contentHeight) = 0;
    // Button wiring: the click sound, swipe direction and the double-tap lock
    // keyed by the callback's function.
    virtual void addTouchEventListener(engine::Widget* widget, const engine::Callback& callback,
                                       const component::TouchOptions& options) = 0;
    // The named animations of a layout file.
    virtual bool playAction(const std::string& layoutName, const std::string& actionName,
                            const engine::Callback& onEnd) = 0;
    virtual void stopAction(const std::string& layoutName, const std::string& actionName) = 0;
    // Plays the timeline effect "ccb/ccbi/<name>.ccbi" once on the parent; the
    // effect removes itself when its timeline completes.
    virtual void playTimelineEffect(const std::string& name, engine::Node* parent,
                                    const engine::Vec2& position, int localZOrder) = 0;
};

// The tab bar of a module's main panel.
class TabControlInterface {
public:
    virtual ~TabControlInterface() = default;
    // True when a tab of that name exists and was selected.
    virtual bool setTabSelectByName(const std::string& panelName) = 0;
    virtual engine::Node* getTabsPanel() = 0;
    virtual void resetTabBgSize() = 0;
    virtual void setDownOffset(double height) = 0;
};

}  // namespace framework
