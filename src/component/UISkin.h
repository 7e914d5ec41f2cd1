#pragma once
// One layout "ui/<name>.ExportJson" loaded by name: a fresh widget tree whose
// root the owner places, wires and releases. Widgets are found by a path of
// names joined by "/", one level per piece from the root (empty pieces are
// skipped; an empty path is the root; a missing piece gives nothing).
#include <string>

#include "engine/action/Action.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "framework/module/UiKit.h"

namespace component {

class UISkin : public framework::PanelSkin {
public:
    // The root is not attached anywhere yet; it is null when the layout cannot be read.
    UISkin(engine::LayoutReader& reader, const std::string& name);
    ~UISkin() override;

    // Removes the root from its parent and drops it.
    void finalize() override;
    void setParent(engine::Node* parent);
    engine::Widget* getChildByName(const std::string& path) override;
    engine::Widget* getRootNode() override { return root.get(); }

    void setEnabled(bool on) override;
    void setTouchEnabled(bool on) override;
    void setVisible(bool visible);
    bool isVisible() const;
    void addChild(const engine::RefPtr<engine::Node>& child);
    void removeChild(engine::Node* child);
    void setPosition(double x, double y);
    engine::Vec2 getPosition() const;
    double getPositionX() const { return getPosition().x; }
    double getPositionY() const { return getPosition().y; }
    void setPositionX(double x = 0);
    void setPositionY(double y = 0);
    void setLocalZOrder(int z);
    int getLocalZOrder() const;
    engine::Size getContentSize() const;
    void setScale(double s);
    void setOpacity(uint8_t opacity);
    void setName(const std::string& name);
    void setAnchorPoint(const engine::Vec2& anchor);
    void runAction(const engine::RefPtr<engine::Action>& action);
    // On a layout root only.
    void setBackGroundColorOpacity(uint8_t opacity);
    void setBackGroundColorType(engine::BackGroundColorType type);

    // Public: some owners reach the root directly.
    engine::RefPtr<engine::Widget> root;
};

}  // namespace component
