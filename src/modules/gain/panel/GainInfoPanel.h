#pragma once
// The buffs screen's list, driven by BuffMessageConfig: the standing rows
// (show type 1, by `sort`) always listed with their default strength, or the
// strength and countdown of the buff that runs for them, and a button for
// the resource item list of their type; the special rows (show type 2)
// listed only while their buff runs, each new one above all others; the ruin
// row (show type 3) at the top while the city is ruined.
//
// A buff record is matched to a row through the attribute ids of the rows'
// `power` lists (the first record of an id wins). A row's strength is the
// record's `value` ÷ (`change` ÷ 100), ÷ 1 for a change of 0 (logged once
// as a zero divisor), and stands in
// for "%s" in the row's text as a plain number followed by "%". Once a
// second each running buff's bar shows the elapsed share of its `time` and
// its label the time left; a buff at 0 left ends (a standing row goes back
// to its default, a special row leaves the list). A duration of 0 and a ruin
// total of 0 show a full bar. Entries are made as the list needs them; a row
// to render whose entry is not made yet is skipped, and the list renders it
// with its current record when it makes it.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "component/RowIcons.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"

namespace engine {
class ListView;
}

namespace game {

class GainInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "GainInfoPanel";
    static constexpr const char* TITLE_IMAGE = "gain";
    static constexpr const char* VIP_PAGE = "html/vip.html";
    static constexpr int64_t STANDING = 1, SPECIAL = 2, RUIN = 3;
    static constexpr int RUIN_LEFT_MODE = 2, RUIN_TOTAL_MODE = 3;

    GainInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "GainInfoPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;
    void update(int ms) override;

    void onItemBuffUpdate();
    void renderItem(const engine::Value& args);
    void onUpgradeTouch(const engine::Value& touch);
    void onVipTouch();
    void onResGainTouch();
    void onItemReq(const engine::Value& request);

    // The row types in the order the list shows them.
    std::vector<int64_t> getShownTypes();
    // The entry showing a row type, or null while the list has not made it.
    engine::Widget* getEntry(int64_t type);

private:
    void readTable();
    void renderList();
    void renderEntry(engine::Widget* entry, const engine::Value& row);
    void renderAgain(int64_t type);
    void removeTop(int64_t type);
    void setProgress(engine::Widget* entry, double percent, int64_t remaining);

    std::vector<engine::Value> _constantInfos;
    engine::Value _ruinInfo;
    std::map<int64_t, int64_t> _powerList;
    std::map<int64_t, engine::Value> _rows;
    std::map<int64_t, engine::Value> _serverDatas;
    std::map<int64_t, engine::WeakRef<engine::Widget>> _items;
    std::vector<int64_t> _topTypes;  // front: the top of the list
    int64_t _ruinTime = 0;
    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
    std::set<const engine::Widget*> _setUp;  // entries shown once
    framework::ZeroDivisors _zeroDivisors;  // a row without a change
};

}  // namespace game
