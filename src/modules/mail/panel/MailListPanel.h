#pragma once
// One tab of the mail window: the summaries of one mail kind, newest first,
// each row with its envelope (closed while unread), name, title and time.
// The four tabs are this one family; the report tab also names each report
// by its kind and drops the kind that is never shown. Each show goes to the
// top, reads the store afresh and makes the strip count this kind. A tap
// opens the mail from the store's cache when it was read in this run, and
// otherwise asks for it (the read answer opens it).
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class MailListPanel : public framework::BasicPanel {
public:
    static constexpr int FIGHT_REPORT_TEXT = 1209;
    static constexpr int SPY_REPORT_TEXT = 1210;
    static constexpr int REPORT_TITLE_TEXT = 1211;

    MailListPanel(framework::BasicView& view, const std::string& name, int64_t type, std::string kind)
        : BasicPanel(view, name, engine::Value(), nullptr, false, std::move(kind)), _type(type) {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void updateListData();
    void renderRow(const engine::Value& args);
    void onRowTouch(const engine::Value& touch);
    void onReadMailReq(int64_t id);
    // The rows shown: the summaries, newest first.
    engine::Value getList();

private:
    const int64_t _type;
    engine::ListView* _listView = nullptr;
    engine::Value _list = engine::Value::list();
};

}  // namespace game
