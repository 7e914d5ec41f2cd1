#pragma once
// The sections a report or a system mail is drawn in, one list item each:
// the header of a fight or a spy report, the two sides of a fight with their
// places and prosperity, the resources, each side's losses, the rewards, and
// a system mail's text and attachments. Each renderer fills the widgets of
// its item from the record; the viewer owns the renderers and reads their
// results (whether a side lost anything). An item whose part the record
// lacks is hidden.
//
// A loss item holds no row for no losses, one row of three slots for one to
// three and two rows for more; it is laid out with two rows, and each change
// of its rows changes its height by ROW_HEIGHT a row and moves its children
// with it. Bars of a total of 0 or less stay empty.
#include <cstdint>
#include <map>

#include "component/RowIcons.h"
#include "component/UiServices.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/utils/ZeroDivisors.h"

namespace game {

class MailReportSections {
public:
    static constexpr double ROW_HEIGHT = 83;
    static constexpr int LAID_OUT_ROWS = 2;
    static constexpr int MAX_SLOTS = 6;
    static constexpr int64_t ATTACK = 1, DEFENCE = 2, SPY = 3;
    static constexpr int64_t PLAYER_CITY_ICON = 50;
    static constexpr int64_t WORLD_CHANNEL = 1;
    static constexpr int DEFENDED_TEXT = 1213, NOT_DEFENDED_TEXT = 1214;
    static constexpr int WON_TEXT = 1215, LOST_TEXT = 1216;
    static constexpr int FIRST_MOVE_TEXT = 1224;
    static constexpr int NO_TROOPS_TEXT = 3108;
    static constexpr const char* GREEN = "#25ef3c";
    static constexpr const char* RED = "#ff1212";

    explicit MailReportSections(component::UiServices& services) : _services(services) {}
    void finalize() { _icons.finalize(); }

    // `share` is the share record {index} of a report from a chat link, or null.
    void infoPanel(engine::Widget* item, const engine::Value& record, const engine::Value& share);
    void cityPanel(engine::Widget* item, const engine::Value& record);
    void resourcePanel(engine::Widget* item, const engine::Value& record);
    // Side 0 the attacker, 1 the defender; answers whether it lost anything.
    bool lostSerPanel(engine::Widget* item, const engine::Value& record, int side);
    // The notes that a side lost nothing, on the two loss items.
    static void setNoLossNotes(engine::Widget* attacker, engine::Widget* defender, bool attackerLost,
                               bool defenderLost);
    void rewardPanel(engine::Widget* item, const engine::Value& rewards, const char* countLabel,
                     const char* iconHolder);
    void exterInfoPanel(engine::Widget* item, const engine::Value& record);

    // The rows a loss item has now.
    int rowsOf(const engine::Widget* item) const;

private:
    void setRows(engine::Widget* item, int rows);

    component::UiServices& _services;
    component::RowIcons _icons;
    framework::ZeroDivisors _zeroDivisors;
    std::map<const engine::Widget*, int> _rows;
};

}  // namespace game
