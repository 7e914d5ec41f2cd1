/*
 * Shows one digit as two separate nodes on the same parent: a layout and a digit image. The
 * constructor makes only the layout; the image comes with setPowerNum, and until then the atlas
 * setters do nothing. Since neither node contains the other, hiding, moving or removing one leaves
 * the other as it is.
 */
#include "component/UIFightNum.h"

namespace component {

UIFightNum::UIFightNum(engine::LayoutReader& reader, engine::Node* parent)
    : _uiSkin(reader, "UIFightNum"), _parent(parent) {
    _uiSkin.setTouchEnabled(false);
    _uiSkin.setLocalZOrder(Z_ORDER);
    _uiSkin.setParent(parent);
    _mianPanle = _uiSkin.getChildByName("mianPanle");
}

void UIFightNum::setPowerNum(int pos, int powerNum) {
    _textAtlas = engine::LabelAtlas::create("1234567890", "ui/images/fonts/num_small.png",
                                            GLYPH_WIDTH, GLYPH_HEIGHT, '0');
    _textAtlas->setAnchorPoint({0, 0});
    // Place 1 stands at x = 45 and place 2 at 70.
    _textAtlas->setPosition(pos * PLACE_WIDTH + 20, -23);
    _textAtlas->setVisible(true);
    _textAtlas->setString(std::to_string(powerNum));
    if (engine::Node* parent = _parent.get()) parent->addChild(_textAtlas);
    _pos = pos;
    _powerNum = powerNum;
}

void UIFightNum::setAtlasString(const std::string& text) {
    // Changes only what is shown; getOldNum still returns the digit from setPowerNum.
    if (_textAtlas) _textAtlas->setString(text);
}

void UIFightNum::setAtlasVisible(bool visible) {
    if (_textAtlas) _textAtlas->setVisible(visible);
}

void UIFightNum::hide() { _uiSkin.setVisible(false); }

void UIFightNum::show() { _uiSkin.setVisible(true); }

void UIFightNum::setPosition(double x, double y) {
    if (_mianPanle) _mianPanle->setPosition(x, y);
}

void UIFightNum::removeFromParent(engine::Node* parent) {
    if (!parent) return;
    // Each node is taken off only while it is a direct child of the given parent.
    if (_uiSkin.root && _uiSkin.root->getParent() == parent) _uiSkin.root->removeFromParent();
    if (_textAtlas && _textAtlas->getParent() == parent) _textAtlas->removeFromParent();
}

}  // namespace component
