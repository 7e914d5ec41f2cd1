#pragma once
// The confirmation pop-up of a resolve: the materials the parts or pieces
// return by the design tables, one entry per material, and the resolve
// button that sends the request through the ordnance store (the server
// decides what really comes back). The host's request is {tag: 1 parts, 2
// pieces; isBatch; datas: the part or piece records}. A part returns the
// resolve silver of its strengthen level (first) and the `remould` items of
// its remould level; pieces return item 4018, `remouldItemFour` for each
// piece (every held one in a batch, one of each kind otherwise). The list
// area keeps one row for up to two entries, two for three or four and three
// for five.
#include "component/OrdnancePopup.h"

namespace game {
class ConfigDataManager;
}

namespace component {

class UIResolvePreview : public OrdnancePopup {
public:
    static constexpr const char* LAYOUT = "UIResolvePreview";
    static constexpr int TITLE_TEXT = 326;
    static constexpr int PARTS = 1, PIECES = 2;
    static constexpr int ENTRY_PANELS = 5, ROWS = 3;
    static constexpr double ROW_HEIGHT = 100;
    static constexpr double HEIGHTS[ROWS + 1] = {360, 360, 460, 560};  // by rows shown

    UIResolvePreview(UiServices& services, engine::Node* parent, framework::BasicPanel& host,
                     const engine::Value& request);
    ~UIResolvePreview() override;

    // The entries {power, typeid, num} the request returns, merged by typeid.
    static engine::Value returnsOf(game::ConfigDataManager& tables, const engine::Value& request);
    const engine::Value& getEntries() const { return _entries; }
    double getContentHeight() const { return _height; }

private:
    void layoutRows(int rows);
    void onResolve();

    engine::Value _entries;
    engine::Value _ids = engine::Value::list();
    double _height = HEIGHTS[1];
};

}  // namespace component
