#pragma once
// The share menu: a small box beside a share button with a world and a
// legion button, over a full-screen layer of the layout "UISharePanel" at
// draw order 5000 of its parent. Either button sends the share data with its
// channel (shareType 1 world, 2 legion) through the share store and hides
// the menu; a tap anywhere else on the layer hides it without sending. The
// legion button is offered to every player: the server decides.
//
// Contract. A screen makes one on first need and keeps it; showPanel places
// it by the touched widget's position on the 640 x 960 design screen (below
// a widget in the upper half, above one in the lower half; ending at a
// widget in the right half, starting at one in the left half; then 85 to the
// left). getSharePanel() is the box, which a caller may move after showing.
// finalize() releases the layout.
#include "component/UISkin.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {
class GameInterface;
}

namespace component {

struct UiServices;

class UISharePanel : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UISharePanel";
    static constexpr int Z_ORDER = 5000;
    static constexpr double MID_Y = 480, MID_X = 320;
    static constexpr double GAP = 5, LEFT_SHIFT = 85;
    static constexpr int WORLD = 1, LEGION = 2;

    UISharePanel(UiServices& services, framework::GameInterface& game, engine::Node* parent);
    ~UISharePanel() override;

    // Shows the menu beside the touched widget for {type, id or typeId}.
    void showPanel(engine::Widget* touched, const engine::Value& shareData);
    void hidePanel();
    engine::Widget* getSharePanel();
    bool isVisible() const;
    engine::Widget* getChildByName(const std::string& path) { return _skin.getChildByName(path); }
    void finalize();

private:
    void onWorldTouch();
    void onLegionTouch();
    void share(int shareType);

    framework::GameInterface& _game;
    UISkin _skin;
    engine::Value _shareData;
};

}  // namespace component
