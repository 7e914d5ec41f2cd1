#pragma once
// The bookmarks tab: the world-map bookmarks carrying every tag chosen in
// the bar below (none chosen, all), each row with its picture, name, level,
// coordinates and the marks of its tags, a watch button that closes the
// window on the world map centred on the bookmark, and a detail button that
// opens the pop-up. Each show clears the tags chosen; each hide uploads the
// whole list, so the edits made here reach the server's client cache.
//
// The bar's fourth toggle, numbered 0, is switched on at each show and only
// flips its look: it chooses no tag.
#include <array>
#include <map>
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/friend/panel/CollectionPicture.h"

namespace engine {
class ListView;
}

namespace game {

class CollectionPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "CollectionPanel";
    static constexpr int TAGS = 3;

    CollectionPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "CollectionPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    // Draws the bookmarks of the tags chosen.
    void renderListByType();
    void renderRow(const engine::Value& args);
    void onTagTap(const engine::Value& touch);
    void onWatchTap(const engine::Value& touch);
    void onDetailTap(const engine::Value& touch);
    // The selection: slot n holds n while tag n is chosen, else 0.
    engine::Value getSelection() {
        GC_PANEL_GUARD(engine::Value());
        return engine::Value::list({_selection[0], _selection[1], _selection[2]});
    }

private:
    void setToggle(int tag, bool on);

    std::array<int64_t, TAGS> _selection{};
    bool _allOn = true;
    engine::ListView* _listView = nullptr;
    std::map<const engine::Widget*, CollectionPicture> _pictures;
};

}  // namespace game
