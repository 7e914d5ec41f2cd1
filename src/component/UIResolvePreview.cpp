/*
 * Works out what a resolve request would return and fills the pop-up from that list. The
 * constructor gets its entries from returnsOf(), collects the ids to send, sets the window height
 * through layoutRows() and fills one icon panel per entry. returnsOf() reads the design tables and
 * folds their triples together through merge(); being static, it needs no window. The request goes
 * out only from onResolve(), with the ids gathered at construction.
 */
#include "component/UIResolvePreview.h"

#include "component/UiServices.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/PartsAccess.h"

namespace component {

using engine::Value;

namespace {

constexpr int64_t RETURNED_PIECE_ITEM = 4018;

// Adds the triple's count to the entry of its typeid, or makes one (at the front or the end).
void merge(Value& entries, const Value& triple, bool front) {
    // A triple is {power, typeid, count}. One that is no list, or counts 0 or less, is dropped
    // here, so it never takes up a panel.
    if (!triple.isList() || triple.at(2).asInt() <= 0) return;
    for (const Value& entry : entries.items()) {
        if (entry["typeid"] != triple.at(1)) continue;
        Value held = entry;
        held.set("num", held["num"].asInt() + triple.at(2).asInt());
        return;
    }
    Value entry = Value::map({{"power", triple.at(0)}, {"typeid", triple.at(1)}, {"num", triple.at(2)}});
    if (front) {
        entries.insert(0, entry);
    } else {
        entries.push(entry);
    }
}

}  // namespace

UIResolvePreview::UIResolvePreview(UiServices& services, engine::Node* parent, framework::BasicPanel& host,
                                   const Value& request)
    : OrdnancePopup("UIResolvePreview", services, parent, host, request, LAYOUT, TITLE_TEXT, HEIGHTS[1]),
      _entries(returnsOf(services.configData, request)) {
    const bool parts = request["tag"].asInt() == PARTS;
    // A part is sent by its own id, a piece by its typeid, so pieces are named by kind and not one
    // by one.
    for (const Value& data : request["datas"].items()) _ids.push(data[parts ? "id" : "typeid"]);
    const std::size_t n = _entries.size();
    // Five entries still take the third row.
    layoutRows(n > 4 ? 3 : n > 2 ? 2 : 1);
    for (int i = 1; i <= ENTRY_PANELS; ++i) {
        const std::string panel = "midBg/iconPanel" + std::to_string(i);
        const bool used = static_cast<std::size_t>(i) <= n;
        setShown(panel.c_str(), used);
        if (!used) continue;
        const Value entry = _entries.at(static_cast<std::size_t>(i - 1));
        // The icon is given a count of 1 because the real count goes to Label_num below.
        if (engine::Widget* holder = getChildByName(panel + "/iconContainer"))
            addIcon(holder, Value::map({{"power", entry["power"]}, {"typeid", entry["typeid"]}, {"num", 1}}));
        const Value subject = services.configData.getConfigByPowerAndID(entry["power"].asInt(), entry["typeid"]);
        setText((panel + "/Label_name").c_str(), subject["name"].asText());
        setText((panel + "/Label_num").c_str(), framework::plainNumberText(entry["num"]));
    }
    wire("downPanel/resolveBtn", [this] { onResolve(); });
    wire("downPanel/cancelBtn", [] {});
}

UIResolvePreview::~UIResolvePreview() = default;

Value UIResolvePreview::returnsOf(game::ConfigDataManager& tables, const Value& request) {
    Value entries = Value::list();
    if (request["tag"].asInt() == PARTS) {
        for (const Value& part : request["datas"].items()) {
            const game::ConfigRow level =
                tables.getInfoFindByTwoKey("OrdnanceStrConfig", "level", part["strgthlv"], "quality", part["quality"]);
            if (level) {
                // Slots 1 to 4 and 5 to 8 have separate columns: part 4 reads the first, part 5
                // the second. Only the first triple of the cell is used.
                const char* column = part["part"].asInt() < 5 ? "onetofourresolve" : "fivetoreightresolve";
                merge(entries, level.getJson(column).at(0), true);
            }
            const game::ConfigRow remould = tables.getInfoFindByThreeKey(
                "OrdnanceRemConfig", "remouldLv", part["remoulv"], "quality", part["quality"], "part", part["part"]);
            // Without a remould row the loop runs over an empty vector, so the part still returns
            // what its strengthen level gave.
            for (const Value& triple : remould ? remould.getJson("remould").items() : std::vector<Value>{})
                merge(entries, triple, false);
        }
        return entries;
    }
    const bool batch = request["isBatch"].asBool();
    int64_t total = 0;
    for (const Value& piece : request["datas"].items()) {
        const game::ConfigRow row = tables.getConfigById("OrdnancePieceConfig", piece["typeid"]);
        // With remouldItemFour 2 and num 3, a batch adds 6 and a single resolve adds 2. All kinds
        // sum into one total, hence one entry.
        total += row.getInt("remouldItemFour") * (batch ? piece["num"].asInt() : 1);
    }
    if (total > 0) merge(entries, Value::list({game::GamePowerConfig::Item, RETURNED_PIECE_ITEM, total}), false);
    return entries;
}

// `rows` indexes HEIGHTS directly, so it must stay within 1 to ROWS; 2 rows give a height of 460.
void UIResolvePreview::layoutRows(int rows) {
    _height = HEIGHTS[rows];
    setContentHeight(_height);
    framework::NodeUtils::adaptivePanel(panel(), rows, ROWS, ROW_HEIGHT);
}

void UIResolvePreview::onResolve() {
    if (_ids.empty()) return;
    auto* parts = _host.proxy<game::PartsAccess>();
    if (!parts) return;
    if (_record["tag"].asInt() == PARTS) {
        parts->ordnanceResolveReq(_ids);
    } else {
        // The first argument tells the modes apart: 2 for a batch, 1 for one of each kind.
        parts->pieceResolveReq(_record["isBatch"].asBool() ? 2 : 1, _ids);
    }
}

}  // namespace component
