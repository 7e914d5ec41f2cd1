#pragma once
// The heroes screen's arrangement dialog: the six troop positions as slots
// (locked, empty with their number, or showing their hero), each open one
// dragged onto another open one to swap the two positions' heroes (300005).
// A drop on nothing, on a closed or its own slot, or of an empty slot on an
// empty one sends nothing and puts the slot back. The slots trade places
// only when the server agrees; a refusal puts the dragged one back.
//
// While a swap awaits its reply the slots take no drag. The lock lifts at
// the reply, at every show and at a reconnection, so a reply lost on the
// way leaves no slot locked; a show also puts every slot on its home.
#include <array>
#include <optional>

#include "component/UIIcon.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroTeamPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroTeamPanel";
    static constexpr const char* TITLE = "武将布阵";
    static constexpr int CONTENT_HEIGHT = 520;
    static constexpr int POSITIONS = 6;
    static constexpr const char* SLOT_FRAME = "images/guiNew/GoodsFrame.png";
    static constexpr const char* SLOT_HELD = "images/gui/none.png";
    static constexpr const char* SLOT_LOCKED = "images/guiNew/Icon_lock.png";
    static constexpr const char* LOCKED_LABEL = "未解锁";
    static constexpr double ICON_SCALE = 1.1;
    static constexpr int DRAG_Z = 10;

    HeroTeamPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "HeroTeamPanel") {}

    void finalize() override;
    void initPanel() override;
    // Shown with the six open flags.
    void onShowHandler(const engine::Value& openFlags) override;
    void onClosePanelHandler() override;

    void initPosView(const engine::Value& openFlags);
    void onPosChangeUpdate(int rs);
    void onReconnect();

    // The slot widget standing on home i (1 to 6), its home, and whether a
    // swap awaits its reply.
    engine::Widget* getSlot(int pos);
    engine::Vec2 getHome(int pos);
    bool isAwaitingSwap();

private:
    bool onTouchBegan(int widgetIndex, engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void dropAt(const engine::Vec2& place);
    void putBack(int pos);
    engine::Value heroOn(int pos);

    // The widgets by layout index; _slotOf[i] is the layout index of the
    // widget now standing on home i.
    std::array<engine::RefPtr<engine::Widget>, POSITIONS + 1> _widgets;
    std::array<int, POSITIONS + 1> _slotOf{};
    std::array<engine::Vec2, POSITIONS + 1> _homes;
    std::array<bool, POSITIONS + 1> _open{};
    std::array<engine::RefPtr<component::UIIcon>, POSITIONS + 1> _icons;
    std::array<engine::RefPtr<engine::EventListenerTouchOneByOne>, POSITIONS + 1> _listeners;
    engine::Size _tolerance;
    struct Drag {
        int touchId = 0;
        int slot = 0;
        engine::Vec2 began;
    };
    std::optional<Drag> _drag;
    int _dragged = 0;
    int _target = 0;
    bool _awaiting = false;
};

}  // namespace game
