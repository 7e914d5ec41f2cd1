#pragma once
// One list of arena reports (the personal list or the all-report list, as
// the arena store holds them, newest first): a row per report with its text
// and time and the read or unread look, the rows' count and the unread
// count. A tapped row asks for the report's detail. The list is read again
// on every show; rows are reused between redraws.
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicPanel.h"
#include "game/proxy/ArenaProxy.h"

namespace game {

// A report's time as the lists and the detail show it: local month/day
// hours:minutes, "0" for no time.
std::string arenaReportTime(int64_t time);

class ArenaMailListPanel : public framework::BasicPanel {
public:
    static constexpr const char* READ_IMAGE = "images/arenaMail/openMail .png";
    static constexpr const char* UNREAD_IMAGE = "images/arenaMail/closeMail.png";
    static constexpr int WIN_TEXT = 200000;
    static constexpr int ATTACKED_TEXT = 200002;
    static constexpr int YOU_ATTACKED_TEXT = 200015;
    static constexpr int ATTACKED_YOU_TEXT = 200016;

    // The arena store's list a panel draws.
    using Reports = const engine::Value& (ArenaProxy::*)() const;

    // `readType` is what a tap asks with: 1 personal, 2 all-report.
    ArenaMailListPanel(framework::BasicView& view, const std::string& name, int64_t readType,
                       Reports reports, std::string kind)
        : BasicPanel(view, name, engine::Value(), nullptr, false, std::move(kind)),
          _readType(readType),
          _readReports(reports) {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void onUpdateList();
    void renderItemPanel(const engine::Value& args);
    // The list as drawn.
    engine::Value getReports();

private:
    void onRowTouch(const engine::Value& touch);

    const int64_t _readType;
    const Reports _readReports;
    engine::ListView* _listView = nullptr;
    engine::Value _reports = engine::Value::list();
};

}  // namespace game
