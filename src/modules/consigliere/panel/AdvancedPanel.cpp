/*
 * Shows one upgrade step of a counsellor and carries it out when the button is tapped. Showing the
 * panel hides the list panel, draws the current and the next type through the same column routine,
 * then compares the step's materials with what the player holds. That comparison leaves three
 * results behind: the state, the list of shortages and, when gold may cover them, a price in the
 * store. A later tap acts on those stored results and counts nothing again. Both ways out, closing
 * and a successful upgrade, bring the list panel back.
 */
#include "modules/consigliere/panel/AdvancedPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ConsigliereProxy.h"
#include "game/proxy/ItemProxy.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"
#include "modules/consigliere/panel/ConsiglierePanel.h"
#include "modules/consigliere/panel/UpgradeTipsPanel.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* UP_BUTTON = "upBtn";
constexpr const char* BACK_BUTTON = "backBtn";
constexpr int SUCCESS_TEXT = 270041;

// Slots are numbered from 1 in the layout, so material k sits at "materialPanel/item_k".
std::string materialPath(int k) { return "materialPanel/item_" + std::to_string(k); }

}  // namespace

// Gold asked for one missing piece, keyed by item type. A type without an entry adds nothing to
// the price.
const std::map<int64_t, int64_t> AdvancedPanel::GOLD_EACH = {{4012, 9}, {4013, 28}, {4024, 12}, {4025, 999}};

// Both icon holders let go of their icons before the base class finalizes the panel.
void AdvancedPanel::finalize() {
    _icons.finalize();
    _skills.clear();
    BasicPanel::finalize();
}

void AdvancedPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setText("materialPanel/captionLab", getTextWord(CAPTION_TEXT));
    if (auto* up = child<engine::Widget>(UP_BUTTON)) addTouchEventListener(up, take<&AdvancedPanel::showTips>());
    if (auto* back = child<engine::Button>(BACK_BUTTON)) {
        back->setTitleText(getTextWord(RETURN_TEXT));
        addTouchEventListener(back, engine::Callback::bind(this, [this] { onClosePanelHandler(); }, "upgrade return"));
    }
}

// The row's oriID is the type being upgraded and targetID the type it becomes. The first is kept
// in _upId because showTips sends it long after the row is gone.
void AdvancedPanel::onShowHandler(const Value& row) {
    getView().getPanel(ConsiglierePanel::NAME)->hide();
    _upId = row["oriID"].asInt();
    drawColumn("curPanel", _upId);
    drawColumn("nextPanel", row["targetID"].asInt());
    updateNeed(row);
}

// Undoes the hide made in onShowHandler. The return button runs this handler too, so the list
// panel comes back either way.
void AdvancedPanel::onClosePanelHandler() {
    getView().getPanel(ConsiglierePanel::NAME)->show();
    hide();
}

// The column name is the path prefix of every widget drawn here, so "curPanel" and "nextPanel"
// must hold children of the same names.
void AdvancedPanel::drawColumn(const std::string& column, int64_t typeId) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* store = proxy<ConsigliereProxy>();
    if (!game || !store) return;
    const Value type = store->getDataById(typeId);
    setText(column + "/nameLab", type["name"].asText());
    if (auto* picture = child<engine::ImageView>(column + "/iconImg"))
        game->uiServices().textures.updateImageView(picture, consigliere::pictureOf(type["icon"].asInt()));
    consigliere::drawStars(getChildByName(column + "/starPanel"), type["quality"].asInt());
    consigliere::drawProperties(getChildByName(column + "/propertyPanel"), type["propertyinfo"]);
    const int64_t skill = type["skillID"].asInt();
    // Skill id 0 means the type has no skill. The level is then passed as 0 without a lookup, and
    // the icon holder empties the container.
    _skills.draw(game->uiServices(), getChildByName(column + "/skillPanel"), this, skill,
                 skill ? store->getSkillData(skill).getInt("skillLevel") : 0);
}

// Fills the material slots and settles _state, _shortage and the button caption, which showTips
// relies on. It has to run for each row shown, or a tap would act on the previous step.
void AdvancedPanel::updateNeed(const Value& row) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* items = proxy<ItemProxy>();
    auto* store = proxy<ConsigliereProxy>();
    if (!game || !items || !store) return;
    // The needs are JSON text: a list of triples holding power, item type and count, in that
    // order.
    const Value needs = framework::StringUtils::jsonDecode(row["itemneed"].asText());
    // Started afresh so that shortages of an earlier step do not carry over.
    _shortage = Value::list();
    int64_t price = 0;
    for (int k = 1; k <= MATERIALS; ++k) {
        engine::Node* slot = getChildByName(materialPath(k));
        // Slots count from 1 and needs from 0. With two needs, slots 1 and 2 read needs 0 and 1,
        // and slots 3 to 5 are hidden.
        const bool used = static_cast<std::size_t>(k) <= needs.size();
        if (slot) slot->setVisible(used);
        if (!used || !slot) continue;
        const Value need = needs.at(static_cast<std::size_t>(k - 1));
        const int64_t power = need.at(0).asInt(), typeId = need.at(1).asInt(), count = need.at(2).asInt();
        const int64_t held = items->getItemNumByType(typeId);
        component::UIIconOptions options;
        // The icon's own count is switched off because the two labels below show the needed and
        // the held amounts.
        options.showCount = false;
        _icons.show(game->uiServices(), slot, child(slot, "iconImg"),
                    Value::map({{"power", power}, {"typeid", typeId}, {"num", count}}), options);
        setText(slot, "needLab", consigliere::getNum(count) + "/");
        setText(slot, "haveLab", consigliere::getNum(held));
        if (held < count) {
            _shortage.push(Value::map({{"num", count - held}, {"typeid", typeId}, {"power", power}}));
            const auto each = GOLD_EACH.find(typeId);
            // Only the missing pieces are priced. Needing 10 of type 4012 and holding 7 adds 3 * 9
            // = 27; lacking 2 of type 4013 adds 56, for a total of 83.
            price += (count - held) * (each == GOLD_EACH.end() ? 0 : each->second);
        }
    }
    const bool short_ = !_shortage.empty();
    if (row["goldlevelup"].asInt() == 0) {
        _state = short_ ? noUesCoinAndNoMaterial : noUesCoinAndYesMaterial;
    } else if (short_) {
        _state = canUesCoinAndNoMaterial;
        // The store gets a price in this state only; in the other three its earlier value stays.
        store->setPrice(price);
    } else {
        _state = canUesCoinAndYesMaterial;
    }
    // Only the state that leads to a purchase changes the caption. A shortage that gold cannot
    // cover keeps the upgrade caption and is explained on tap.
    if (auto* up = child<engine::Button>(UP_BUTTON))
        up->setTitleText(getTextWord(_state == canUesCoinAndNoMaterial ? BUY_TEXT : UPGRADE_TEXT));
}

void AdvancedPanel::showTips() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    switch (_state) {
        case noUesCoinAndNoMaterial: showSysMessage(getTextWord(SHORT_TEXT)); break;
        case canUesCoinAndNoMaterial: getView().getPanel(UpgradeTipsPanel::NAME)->show(_shortage); break;
        // Both states with enough material end here and send the type being upgraded, not the one
        // it becomes.
        default: store->onTriggerNet260002Req(Value::map({{"typeId", _upId}})); break;
    }
}

// Closes the purchase and card panels as well, since both were opened for the type as it was
// before the upgrade.
void AdvancedPanel::upgradeSuccess() {
    GC_PANEL_GUARD();
    showSysMessage(getTextWord(SUCCESS_TEXT));
    getView().getPanel(UpgradeTipsPanel::NAME)->hide();
    getView().getPanel(ConsigliereInfoPanel::NAME)->hide();
    getView().getPanel(ConsiglierePanel::NAME)->show();
    hide();
}

int64_t AdvancedPanel::getUpId() {
    GC_PANEL_GUARD(0);
    return _upId;
}

int AdvancedPanel::getState() {
    GC_PANEL_GUARD(0);
    return _state;
}

}  // namespace game
