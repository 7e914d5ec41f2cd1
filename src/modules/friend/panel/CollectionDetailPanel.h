#pragma once
// A bookmark's pop-up: its picture, the owner's name, fighting capacity,
// level and legion for a player's city or the name and coordinates for a
// resource point, its three tag toggles and a delete button. A toggle flips
// the tag at once in the store (uploaded when the bookmarks tab hides); the
// delete asks first. Closing, also after a delete, redraws the tab's list.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/friend/panel/CollectionPicture.h"

namespace game {

class CollectionDetailPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "CollectionDetailPanel";
    static constexpr int CONTENT_HEIGHT = 340;
    static constexpr int TITLE_TEXT = 1103, DELETE_QUESTION_TEXT = 1114;
    static constexpr int TAGS = 3;

    CollectionDetailPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "CollectionDetailPanel") {}

    void finalize() override;
    void initPanel() override;
    // Shows a copy of the bookmark.
    void onShowHandler(const engine::Value& bookmark) override;
    void onHideHandler() override;

    void onTagTap(const engine::Value& touch);
    void onDeleteTap();
    void onDeleteConfirmed();
    engine::Value getBookmark() {
        GC_PANEL_GUARD(engine::Value());
        return _bookmark;
    }

private:
    void drawTags();

    engine::Value _bookmark;
    CollectionPicture _picture;
};

}  // namespace game
