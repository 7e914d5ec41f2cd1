#pragma once
// One digit of the rolling combat-power number: a small untouchable layout
// on the parent, and beside it (not inside) a digit image cut from
// "ui/images/fonts/num_small.png" in 24 x 30 cells, placed by the digit's
// place counted from 1 at the left. It remembers the digit it was made with.
#include <memory>
#include <string>

#include "component/UISkin.h"
#include "engine/text/LabelAtlas.h"

namespace component {

class UIFightNum {
public:
    static constexpr int GLYPH_WIDTH = 24;
    static constexpr int GLYPH_HEIGHT = 30;
    static constexpr int PLACE_WIDTH = 25;
    static constexpr int Z_ORDER = 100;

    UIFightNum(engine::LayoutReader& reader, engine::Node* parent);

    void setPowerNum(int pos, int powerNum);
    engine::LabelAtlas* getAtlas() const { return _textAtlas.get(); }
    void setAtlasString(const std::string& text);
    void setAtlasVisible(bool visible);
    int getOldNum() const { return _powerNum; }
    int getPos() const { return _pos; }
    void hide();
    void show();
    void setPosition(double x, double y);
    engine::Widget* getChildByName(const std::string& path) { return _uiSkin.getChildByName(path); }
    void finalize() { _uiSkin.finalize(); }
    // Takes the layout and the digit image off that parent.
    void removeFromParent(engine::Node* parent);

private:
    UISkin _uiSkin;
    engine::Widget* _mianPanle;
    engine::WeakRef<engine::Node> _parent;
    engine::RefPtr<engine::LabelAtlas> _textAtlas;
    int _pos = 0;
    int _powerNum = 0;
};

}  // namespace component
