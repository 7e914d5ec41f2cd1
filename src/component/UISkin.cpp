/*
 * Wraps one loaded widget tree and forwards calls to its root. The root is null when loading
 * failed and again after finalize, so the methods test it first: setters then do nothing and
 * getters return a neutral value. An owner can therefore use the skin without checking it, but
 * must test what getChildByName returns.
 */
#include "component/UISkin.h"

#include "engine/ui/WidgetPath.h"

namespace component {

UISkin::UISkin(engine::LayoutReader& reader, const std::string& name)
    : root(reader.widgetFromFile("ui/" + name + ".ExportJson")) {}

// Drops this object's reference without detaching the root; finalize is the call that takes the
// tree off its parent.
UISkin::~UISkin() = default;

void UISkin::finalize() {
    // Makes a second finalize harmless, so an owner may call it both explicitly and from its
    // destructor.
    if (!root) return;
    root->removeFromParent();
    root = nullptr;
}

// Attaches at z-order 0. A null parent leaves the root unattached.
void UISkin::setParent(engine::Node* parent) {
    if (root && parent) parent->addChild(root, 0);
}

engine::Widget* UISkin::getChildByName(const std::string& path) {
    return root ? engine::findWidgetByPath(root.get(), path) : nullptr;
}

void UISkin::setEnabled(bool on) {
    if (root) root->setEnabled(on);
}
void UISkin::setTouchEnabled(bool on) {
    if (root) root->setTouchEnabled(on);
}
void UISkin::setVisible(bool visible) {
    if (root) root->setVisible(visible);
}
// A skin without a root counts as hidden.
bool UISkin::isVisible() const { return root && root->isVisible(); }
void UISkin::addChild(const engine::RefPtr<engine::Node>& child) {
    if (root) root->addChild(child);
}
void UISkin::removeChild(engine::Node* child) {
    if (root) root->removeChild(child);
}
void UISkin::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}
// Without a root the position is a default Vec2, which can't be told from a real position of the
// same value.
engine::Vec2 UISkin::getPosition() const { return root ? root->getPosition() : engine::Vec2(); }
void UISkin::setPositionX(double x) {
    if (root) root->setPositionX(x);
}
void UISkin::setPositionY(double y) {
    if (root) root->setPositionY(y);
}
void UISkin::setLocalZOrder(int z) {
    if (root) root->setLocalZOrder(z);
}
int UISkin::getLocalZOrder() const { return root ? root->getLocalZOrder() : 0; }
engine::Size UISkin::getContentSize() const { return root ? root->getContentSize() : engine::Size(); }
void UISkin::setScale(double s) {
    if (root) root->setScale(s);
}
void UISkin::setOpacity(uint8_t opacity) {
    if (root) root->setOpacity(opacity);
}
void UISkin::setName(const std::string& name) {
    if (root) root->setName(name);
}

void UISkin::setAnchorPoint(const engine::Vec2& anchor) {
    if (root) root->setAnchorPoint(anchor);
}
void UISkin::runAction(const engine::RefPtr<engine::Action>& action) {
    if (root) root->runAction(action);
}
void UISkin::setBackGroundColorOpacity(uint8_t opacity) {
    // The background colour belongs to Layout, so a root of another widget type, or a null one, is
    // skipped.
    if (auto* layout = dynamic_cast<engine::Layout*>(root.get())) layout->setBackGroundColorOpacity(opacity);
}
void UISkin::setBackGroundColorType(engine::BackGroundColorType type) {
    if (auto* layout = dynamic_cast<engine::Layout*>(root.get())) layout->setBackGroundColorType(type);
}

}  // namespace component
