#pragma once
// A bookmark's picture in a holder: the owner's head (no frame, 0.9 scale)
// for a player's city, the resource building's icon (no count, not
// tappable) for a resource point. The bookmarks tab and its detail pop-up
// draw it alike; a holder keeps one picture, redrawn for each bookmark.
#include "component/UIHeadImg.h"
#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace game {

class CollectionPicture {
public:
    static constexpr double HEAD_SCALE = 0.9;

    void draw(component::UiServices& services, engine::Node* holder, const engine::Value& bookmark);
    void finalize();

private:
    engine::RefPtr<component::UIHeadImg> _head;
    engine::RefPtr<component::UIIcon> _icon;
};

}  // namespace game
