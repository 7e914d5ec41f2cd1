/*
 * Fills a dialog with a choice tier's candidates, tracks the taps on them and writes the confirmed
 * picks to the proxy. open resets the state left from the last tier, calls fill once for the open
 * and once for the gated candidates, and then sizes the dialog to the rows made. Each cell carries
 * its ID and locked flag as properties, which the touch handler and the marking of claimed picks
 * read back. _picks is only the draft: it reaches the proxy in onSureTouch, which then runs the
 * caller's callback.
 */
#include "modules/emperorAward/panel/EmperorAwardPopPanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/Game.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/RewardManager.h"
#include "game/proxy/EmperorAwardProxy.h"

namespace game {

using engine::Value;
using framework::setShown;

namespace {

// Power_value codes that fill words as a condition; with any other code the number stands without
// a word before it.
constexpr int VIP_GATE = 114, LEVEL_GATE = 110;
// Side of a square cell. Four of them take 524 of the 525 in LIST_WIDTH, so a larger cell or
// PER_ROW would overrun the row.
constexpr double CELL = 131, SURE_GAP = 20;

}  // namespace

// No rows take the size of one, and from five rows on the size stops growing: six rows need 6 *
// 131 = 786 in a list 690 high, so the rest is reached by scrolling.
EmperorAwardPopPanel::Size EmperorAwardPopPanel::sizeFor(std::size_t rows) {
    switch (rows) {
        case 0:
        case 1: return {147, 300, 190};
        case 2: return {280, 440, 122};
        case 3: return {350, 560, 75};
        case 4: return {520, 700, 0};
        default: return {690, 852, -80};
    }
}

EmperorAwardPopPanel::EmperorAwardPopPanel(Game& game, engine::Node* parent, framework::BasicPanel& owner)
    : Ref("EmperorAwardPopPanel"),
      _game(game),
      _owner(owner),
      _shell(game.uiServices(), parent, LAYOUT, TITLE, engine::Callback::of<&EmperorAwardPopPanel::hide>(this)) {
    component::UiServices& services = game.uiServices();
    // The list's top edge as the layout has it, taken once before any resizing. Reading it again
    // in open would start from the last tier's size and shift the list at each opening.
    if (engine::Widget* list = getChildByName("mainPanel/listView")) _listY = list->getPositionY() + list->getContentSize().height;
    if (engine::Widget* sure = getChildByName("mainPanel/sureBtn"))
        services.utils.addTouchEventListener(sure, engine::Callback::of<&EmperorAwardPopPanel::onSureTouch>(this));
}

// The award panel finalizes the popup before letting go of it, so the shell's finalize can run
// twice and has to bear that.
EmperorAwardPopPanel::~EmperorAwardPopPanel() { finalize(); }

void EmperorAwardPopPanel::finalize() {
    _shell.finalize();
}

engine::Widget* EmperorAwardPopPanel::getChildByName(const std::string& path) const { return _shell.getChildByName(path); }

bool EmperorAwardPopPanel::isVisible() const { return _shell.isVisible(); }

void EmperorAwardPopPanel::hide() { _shell.hide(); }

void EmperorAwardPopPanel::open(int64_t tierId, int64_t choicenum, engine::Callback onConfirm) {
    auto* list = dynamic_cast<engine::ListView*>(getChildByName("mainPanel/listView"));
    auto* award = dynamic_cast<EmperorAwardProxy*>(_owner.getProxy("EmperorAward"));
    // Leaves before any state changes, so a failed open keeps the previous tier and its picks and
    // shows nothing.
    if (!list || !award) return;
    _tierId = tierId;
    _choicenum = choicenum;
    _onConfirm = std::move(onConfirm);
    _picks.clear();
    _shown.clear();
    const Value recorded = award->getChoiceIdsByid(Value(tierId));
    // A recorded list means the tier was claimed. Its cells are ticked below from that list while
    // _picks stays empty, and taps are ignored.
    _readOnly = recorded.isList();
    const ConfigRow tier = _game.services().configData().getConfigById("EmperorEnfeoffsConfig", Value(tierId));
    const Value candidates = _game.rewardManager().getAddedRewardById(Value(tier.getInt("bonus")));
    list->removeAllItems();
    // Shared by both fills, so gated candidates go on in the row the open ones left: three open
    // and two gated make a row of four and a row of one.
    std::size_t index = 0;
    fill(candidates["canGets"], false, list, index);
    fill(candidates["cannotGets"], true, list, index);
    for (const Value& id : recorded.items()) {
        for (const auto& row : list->getItems()) {
            for (const auto& cell : row->getChildren()) {
                auto* w = dynamic_cast<engine::Widget*>(cell.get());
                if (w && w->getProperty("ID") == id) setShown(w->getChildByName("checkImg"), true);
            }
        }
    }
    // Rounds up to whole rows: five candidates give (5 + 3) / 4 = 2, hence a list of 280, a frame
    // of 440 and a lift of 122.
    const Size size = sizeFor((index + PER_ROW - 1) / PER_ROW);
    list->setContentSize({LIST_WIDTH, size.list});
    // Holds the top edge at _listY + lift whatever the height, so the list grows downwards. Two
    // rows put its y at _listY - 280 + 122, that is 158 below the old top.
    list->setPositionY(_listY - size.list + size.lift);
    // Placed after the list, since it hangs 20 below the list's new bottom; half its height is
    // taken off because its y is its middle.
    if (engine::Widget* sure = getChildByName("mainPanel/sureBtn"))
        sure->setPositionY(list->getPositionY() - SURE_GAP - sure->getContentSize().height / 2);
    _shell.frame()->setContentHeight(size.frame);
    _shell.frame()->hideCloseBtn(false);
    list->refreshView();
    list->jumpToTop();
    _shell.show();
}

// Adds one cell per candidate and moves index on for the next call. It needs an emptied list and
// an index of 0 on the first call, as the cell goes into the list's last row and a row is added
// only when index is a multiple of PER_ROW.
void EmperorAwardPopPanel::fill(const Value& candidates, bool locked, engine::ListView* list, std::size_t& index) {
    ConfigDataManager& tables = _game.services().configData();
    TextureManager& textures = _game.uiServices().textures;
    auto* model = getChildByName("mainPanel/cellModel");
    if (!model) return;
    for (const Value& candidate : candidates.items()) {
        if (index % PER_ROW == 0) {
            auto row = engine::Layout::create();
            row->setContentSize({LIST_WIDTH, CELL});
            list->pushBackCustomItem(row);
        }
        engine::Widget* row = list->getItem(list->getItemCount() - 1);
        engine::RefPtr<engine::Widget> cell = model->clone();
        cell->setVisible(true);
        // Centres the cell in its column: index 5 is column 1, so x is 131 + 65.5 = 196.5, and y
        // is 65.5 in every row.
        cell->setPosition(static_cast<double>(index % PER_ROW) * CELL + CELL / 2, CELL / 2);
        row->addChild(cell);
        const Value shown = tables.getConfigByPowerAndID(candidate["power"].asInt(), candidate["typeid"]);
        const int64_t quality = shown["quality"].asInt(shown["color"].asInt(1));
        if (auto* icon = dynamic_cast<engine::ImageView*>(cell->getChildByName("iconImg")))
            textures.updateImageView(icon, shown["url"].asText());
        if (auto* ring = dynamic_cast<engine::ImageView*>(cell->getChildByName("ringImg")))
            textures.updateImageView(ring, "images/gui/Frame_prop_aperture_" + std::to_string(quality) + ".png");
        auto* name = dynamic_cast<engine::Text*>(cell->getChildByName("nameLab"));
        if (name) {
            if (locked) {
                // A VIP gate with needLv 5 reads "VIP5可领取".
                const std::string gate = candidate["Power_value"].asInt() == VIP_GATE     ? "VIP"
                                         : candidate["Power_value"].asInt() == LEVEL_GATE ? "等级"
                                                                                           : "";
                name->setString(gate + std::to_string(candidate["needLv"].asInt()) + "可领取");
            } else {
                name->setString(shown["name"].asText());
            }
            name->setTextColor(engine::Color4B(
                framework::ColorUtils::getColorByQuality(static_cast<int>(quality)).value_or(framework::ColorUtils::wordWhiteColor),
                255));
        }
        setShown(cell->getChildByName("checkImg"), false);
        // onCellTouch knows the candidate only by these two properties, and open compares ID with
        // the recorded picks.
        cell->setProperty("ID", candidate["ID"]);
        cell->setProperty("locked", locked);
        cell->setTouchEnabled(true);
        _game.uiServices().utils.addTouchEventListener(cell.get(), engine::Callback::of<&EmperorAwardPopPanel::onCellTouch>(this));
        _shown.push_back(candidate["ID"].asInt());
        ++index;
    }
}

void EmperorAwardPopPanel::onCellTouch(const Value& touch) {
    auto* cell = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    if (!cell || _readOnly || cell->getProperty("locked").asBool()) return;
    const int64_t id = cell->getProperty("ID").asInt();
    engine::Node* check = cell->getChildByName("checkImg");
    auto at = std::find(_picks.begin(), _picks.end(), id);
    // Looked for before the limit is checked, so a pick can still be taken back when the limit is
    // reached.
    if (at != _picks.end()) {
        _picks.erase(at);
        setShown(check, false);
        return;
    }
    // With a choicenum of 2 and two picks made, a third tap only shows the message; no earlier
    // pick is replaced.
    if (static_cast<int64_t>(_picks.size()) >= _choicenum) {
        _owner.showSysMessage(framework::formatPrintf(PICK_LIMIT, {Value(_choicenum)}).value_or(""));
        return;
    }
    _picks.push_back(id);
    setShown(check, true);
}

void EmperorAwardPopPanel::onSureTouch() {
    auto* award = dynamic_cast<EmperorAwardProxy*>(_owner.getProxy("EmperorAward"));
    if (!award) return;
    if (!_readOnly && static_cast<int64_t>(_picks.size()) != _choicenum) {
        _owner.showSysMessage(framework::formatPrintf(PICK_COUNT, {Value(_choicenum)}).value_or(""));
        return;
    }
    Value ids = Value::list();
    for (int64_t id : _picks) ids.push(id);
    // Stored before the callback runs, because the award panel's redraw reads the picks from the
    // proxy.
    award->setChooseGetIDs(ids, _tierId);
    hide();
    if (_onConfirm) _onConfirm();
}

}  // namespace game
