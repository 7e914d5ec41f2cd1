/*
 * Fills a reusable popup with the data of one soldier type. The constructor loads the layout
 * hidden, moves its main panel into a frame and puts a cloned figure slot in place of the model.
 * Each updateSoldierInfo stores the type id, renders the name, count and texts, applies the share
 * link's differences and then renders the attributes. Base values come from the ArmKindsConfig
 * row, while the count and the player's values come from the soldier store. finalize drops the
 * skin, and the other methods take a missing skin or panel as the sign to do nothing.
 */
#include "modules/soldier/view/UISoldierInfo.h"

#include <array>

#include "component/ComponentUtils.h"
#include "component/UISoldilerMainPos.h"
#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/GameInterface.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"
#include "game/const/ChatShareType.h"
#include "game/const/ModuleConfig.h"
#include "game/const/SoliderPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/SoldierAccess.h"

namespace game {

using engine::Value;
using framework::BasicPanel;
namespace SP = SoliderPowerDefine;

namespace {

// Offset of the attribute names in the text table: the key is added to it, so key 3 reads text
// 7003.
constexpr int NAME_TEXTS = 7000;
constexpr const char* BLANK = " ";

// An attribute row: its key, the design column of its base value, and
// whether it shows a hundredth of the value, with "%" for the rates.
struct PowerRow {
    int key;
    const char* column;
    bool hundredth;
    bool percent;
};
// The key of an entry picks three things: the grid cell, the name text and the place in the
// player's value list. The order of the entries therefore does not matter, but a wrong key shows
// another attribute's numbers.
constexpr std::array<PowerRow, 9> POWER_ROWS = {{
    {SP::POWER_hpMax, "hpmax", false, false},
    {SP::POWER_atk, "atk", false, false},
    {SP::POWER_hitRate, "hitRate", true, true},
    {SP::POWER_dodgeRate, "dodgeRate", true, true},
    {SP::POWER_critRate, "critRate", true, true},
    {SP::POWER_defRate, "defRate", true, true},
    {SP::POWER_wreck, "wreck", true, false},
    {SP::POWER_defend, "defend", true, false},
    {SP::weight, "load", false, false},
}};

// A stored 1250 becomes 12.5 with "%" on the hitRate row, 12.5 without it on the wreck row, and
// stays 1250 on the hpmax row.
std::string shown(double value, const PowerRow& row) {
    return framework::plainNumberText(row.hundredth ? value / 100 : value) +
           (row.percent ? "%" : "");
}

std::string grid(int key) { return "powerPanel/gridPanel" + std::to_string(key); }

// A key without a text gives an empty name.
std::string nameText(int key) {
    return std::string(TextWords::getTextWord(NAME_TEXTS + key).value_or(""));
}

// Places a label `gap` points right of the end of another, as measured now.
void placeAfter(engine::Widget* label, engine::Widget* before, double gap) {
    auto* text = dynamic_cast<engine::Text*>(label);
    auto* lead = dynamic_cast<engine::Text*>(before);
    if (!text || !lead) return;
    // The right edge depends on the anchor: at x 100 with width 60, anchor 0.5 ends at 130 and
    // anchor 0 at 160.
    const double end =
        lead->getPositionX() + lead->getMeasuredSize().width * (1 - lead->getAnchorPoint().x);
    // The label's own anchor is added back so that its left edge lands on the gap: with end 130,
    // gap 8, width 20 and anchor 0.5 the position is 148, and the text starts at 138.
    text->setPositionX(end + gap + text->getMeasuredSize().width * text->getAnchorPoint().x);
}

}  // namespace

UISoldierInfo::UISoldierInfo(framework::GameInterface& game, component::UiServices& services,
                             engine::Node* parent)
    : Ref("UISoldierInfo"),
      _game(game),
      _services(services),
      _life(engine::make<ServiceLife>("UISoldierInfo")) {
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    engine::Widget* root = _skin->getRootNode();
    // Without a root the constructor stops here and _panel stays null, which turns
    // updateSoldierInfo into a no-op.
    if (!root) return;
    if (parent) parent->addChild(_skin->root, Z_ORDER);
    // The popup is built hidden and appears when renderSoldierBaseInfo makes it visible.
    _skin->setVisible(false);
    _frame = std::make_unique<component::UISecLvPanelBg>(
        services, root, engine::Callback(), component::UISecLvPanelBg::Options(), true);
    _frame->setContentHeight(FRAME_HEIGHT);
    _frame->setTitle("");
    _frame->hideCloseBtn(false);
    // Taps pass through the frame to the layout's root, which hides the popup.
    _frame->setTouchEnabled(false);
    // From here on getChildByName searches the moved panel, so the lookups below must follow this
    // line.
    _panel = _frame->adoptMainPanel(*_skin, PANEL_Z);
    if (engine::Widget* model = getChildByName("modelPanel")) {
        // The holder is a temporary layout, needed just for its slot. The slot is cloned because
        // the holder is finalized at the end of this block.
        component::UISoldilerMainPos holder(services.layouts);
        if (engine::Widget* slot = holder.getChildByName(component::UISoldilerMainPos::SLOT)) {
            engine::RefPtr<engine::Widget> copy = slot->clone();
            // The model widget serves as a position marker: the copy takes its place and the
            // marker is hidden.
            copy->setPosition(model->getPosition());
            model->setVisible(false);
            if (engine::Node* parent = model->getParent()) parent->addChild(copy);
            _figure = copy.get();
        }
        holder.finalize();
    }
    root->setTouchEnabled(true);
    // Both touch callbacks are bound to _life, which finalize releases, and not to the popup
    // itself.
    services.utils.addTouchEventListener(
        root, engine::Callback::bind(
                  _life.get(), [this] { onHideTouch(); }, "UISoldierInfo hide"));
    if (engine::Widget* share = getChildByName("worldShareBtn")) {
        services.utils.addTouchEventListener(
            share, engine::Callback::bind(
                       _life.get(), [this] { onWorldShareBtnTouch(); }, "UISoldierInfo share"));
    }
}

UISoldierInfo::~UISoldierInfo() { finalize(); }

void UISoldierInfo::finalize() {
    // A null _skin marks the popup as already released, so an explicit finalize followed by the
    // destructor does the work once.
    if (!_skin) return;
    // The share panel goes first because it was made on the skin's root, which is released further
    // down.
    if (_share) _share->finalize();
    _share = nullptr;
    if (_frame) _frame->finalize();
    _frame.reset();
    // These two are plain pointers into the widget tree, so they are cleared along with the frame
    // and the skin that keep it.
    _panel = nullptr;
    _figure = nullptr;
    _skin->finalize();
    _skin.reset();
    _life = nullptr;
}

engine::Widget* UISoldierInfo::getChildByName(const std::string& path) const {
    return BasicPanel::child(_panel, path);
}

bool UISoldierInfo::isVisible() const { return _skin && _skin->isVisible(); }

void UISoldierInfo::onHideTouch() {
    if (_skin) _skin->setVisible(false);
}

void UISoldierInfo::onWorldShareBtnTouch() {
    engine::Widget* button = getChildByName("worldShareBtn");
    if (!_skin || !button) return;
    // Made on the first tap and kept, so later taps reuse the same menu.
    if (!_share) _share = engine::make<component::UISharePanel>(_services, _game, _skin->root.get());
    // The share data holds the kind of share and the type id, none of the numbers on display.
    _share->showPanel(button, Value::map({{"type", ChatShareType::SOLDIRE_TYPE}, {"typeId", _typeId}}));
}

// Gives null when the game has no soldier proxy or it is not a SoldierAccess; the renderers then
// use a count of 0 and an empty value list.
SoldierAccess* UISoldierInfo::soldiers() const {
    return dynamic_cast<SoldierAccess*>(_game.getProxy(std::string(GameProxys::Soldier)));
}

void UISoldierInfo::updateSoldierInfo(int64_t typeId, const Value& record, bool isShare) {
    if (!_panel) return;
    // Set before rendering, because both render methods and the share button read the type from
    // this field.
    _typeId = typeId;
    renderSoldierBaseInfo();
    // Has to come after renderSoldierBaseInfo, which shows the share button again and sets the
    // count's visibility.
    if (isShare) {
        if (engine::Widget* share = getChildByName("worldShareBtn")) share->setVisible(false);
        if (engine::Widget* num = getChildByName("numTxt")) num->setVisible(false);
    }
    // True for a null record outside a share link. A null record with isShare set gives false, so
    // the formations are counted in.
    renderSoldierPower(record.isNull() && !isShare);
}

void UISoldierInfo::renderSoldierBaseInfo() {
    _skin->setVisible(true);
    component::UiServices& services = _services;
    const SoldierAccess* store = soldiers();
    const int64_t count = store ? store->getSoldierCountById(_typeId) : 0;
    component::ComponentUtils::SoldierSlot slot;
    slot.soldierType = _typeId;
    // A count of zero is not written, which leaves the slot's count at its default.
    if (count != 0) slot.count = count;
    slot.mode = 0;
    slot.showInfo = false;
    component::ComponentUtils::updateSoliderPos(services, _figure, slot);

    const ConfigRow kind = services.configData.getConfigById("ArmKindsConfig", Value(_typeId));
    auto* name = dynamic_cast<engine::Text*>(getChildByName("nameTxt"));
    if (name) {
        name->setString(kind.getText("name"));
        // A row without a colour counts as quality 1, and a quality without a colour of its own
        // falls back to white.
        const engine::Color3B c =
            framework::ColorUtils::getColorByQuality(static_cast<int>(kind.getInt("color", 1)))
                .value_or(engine::Color3B{255, 255, 255});
        name->setTextColor({c.r, c.g, c.b, 255});
    }
    const std::pair<const char*, const char*> texts[] = {{"restrainTxt1", "restrain1"},
                                                         {"restrainTxt2", "restrain2"},
                                                         {"auarTxt1", "auar1"},
                                                         {"auarTxt2", "auar2"}};
    for (const auto& [label, column] : texts)
        BasicPanel::setText(_panel, label, kind.getText(column));
    if (engine::Widget* num = getChildByName("numTxt")) {
        // The label is filled before it is placed, since placeAfter measures the text. A count of
        // 25 shows "*25"; a count of 0 still sets the text but hides the label.
        BasicPanel::setText(_panel, "numTxt", "*" + std::to_string(count));
        num->setVisible(count > 0);
        placeAfter(num, name, NUM_GAP);
    }
    // The popup is reused, so a button hidden by an earlier share link has to be shown again.
    if (engine::Widget* share = getChildByName("worldShareBtn")) share->setVisible(true);
}

void UISoldierInfo::renderSoldierPower(bool withoutFormation) {
    component::UiServices& services = _services;
    const SoldierAccess* store = soldiers();
    const Value player =
        store ? store->getPowerListValue(_typeId, withoutFormation) : Value::list();
    const ConfigRow kind = services.configData.getConfigById("ArmKindsConfig", Value(_typeId));
    for (const PowerRow& row : POWER_ROWS) {
        engine::Widget* cell = getChildByName(grid(row.key));
        if (!cell) continue;
        const double base = static_cast<double>(kind.getInt(row.column));
        // Keys start at 1 and the list at 0, hence the minus one. A missing entry falls back to
        // the base and gives a bonus of 0. On the hitRate row, a base of 500 and a player value of
        // 650 show 5% and +1.5%.
        const double bonus = player[row.key - 1].asReal(base) - base;
        BasicPanel::setText(cell, "nameTxt", nameText(row.key));
        BasicPanel::setText(cell, "valueTxt", shown(base, row));
        // Zero and negative differences write BLANK, which also clears the bonus left by the type
        // shown before.
        BasicPanel::setText(cell, "valueTxt_0", bonus > 0 ? "+" + shown(bonus, row) : BLANK);
        // Runs after both texts are set, because the bonus is placed by the measured width of the
        // value.
        placeAfter(BasicPanel::child(cell, "valueTxt_0"), BasicPanel::child(cell, "valueTxt"),
                   BONUS_GAP);
    }
    // The skill cell is filled apart from the table since its value is a text from the row, with
    // no number to scale and no bonus.
    if (engine::Widget* cell = getChildByName(grid(SP::skill))) {
        BasicPanel::setText(cell, "nameTxt", nameText(SP::skill));
        BasicPanel::setText(cell, "valueTxt", kind.getText("skillinfo"));
        BasicPanel::setText(cell, "valueTxt_0", BLANK);
        if (auto* icon = BasicPanel::child<engine::ImageView>(cell, "Image_16")) {
            // The icon is chosen by the row's type number: type 2 loads images/littleIcon/2.png.
            services.textures.updateImageView(
                icon, "images/littleIcon/" + std::to_string(kind.getInt("type")) + ".png");
        }
    }
}

}  // namespace game
