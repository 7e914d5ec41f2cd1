/*
 * Draws the award page from the proxy and the config tables, and turns its touches into a claim
 * event, the pick popup or a jump to recharging. showTiers is the one redraw, run on showing,
 * after an accepted claim and after confirmed picks; it works down through showTier to showChoice.
 * Those two leave the tier's id as a property on the widgets, and the touch handlers read it back
 * from the sender, so a touch means nothing until its row has been drawn.
 */
#include "modules/emperorAward/panel/EmperorAwardPanel.h"

#include "component/UITip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/manager/RewardManager.h"
#include "game/manager/Services.h"
#include "game/proxy/EmperorAwardProxy.h"
#include "modules/emperorAward/event/EmperorAwardEvent.h"
#include "modules/emperorAward/view/EmperorAwardView.h"

namespace game {

using engine::Value;
using framework::setShown;

namespace {

// Rows are numbered from 1, so the tier at index 0 is drawn in tierPanel/item1.
std::string rowPath(int k) { return "tierPanel/item" + std::to_string(k); }

}  // namespace

// Icons and popup go before the base panel's own teardown. The map is emptied and the pointer
// reset, so a second call finds nothing left to finalize here.
void EmperorAwardPanel::finalize() {
    for (auto& [holder, icon] : _icons) icon->finalize();
    _icons.clear();
    if (_popup) _popup->finalize();
    _popup = nullptr;
    BasicPanel::finalize();
}

void EmperorAwardPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    if (auto* w = child("topPanel/tipBtn")) addTouchEventListener(w, take<&EmperorAwardPanel::onTipTouch>());
    if (auto* w = child("topPanel/rechargeBtn")) addTouchEventListener(w, take<&EmperorAwardPanel::onRechargeTouch>());
    for (int k = 1; k <= TIERS; ++k) {
        if (auto* w = child(rowPath(k) + "/getBtn")) addTouchEventListener(w, take<&EmperorAwardPanel::onClaimTouch>());
        if (auto* w = child(rowPath(k) + "/slot3/choicePanel")) {
            w->setTouchEnabled(true);
            addTouchEventListener(w, take<&EmperorAwardPanel::onChoiceTouch>());
        }
    }
}

void EmperorAwardPanel::onClosePanelHandler() { static_cast<EmperorAwardView&>(getView()).hideModuleHandler(); }

void EmperorAwardPanel::onShowHandler(const Value& /*data*/) { showTiers(); }

// Keeps the order the table call gives, and that order decides which row each tier lands in. The
// result is empty without the proxy or the services.
std::vector<ConfigRow> EmperorAwardPanel::tiers() {
    GC_PANEL_GUARD({});
    std::vector<ConfigRow> rows;
    auto* award = proxy<EmperorAwardProxy>();
    Services* services = getView().services();
    if (!award || !services) return rows;
    for (const ConfigRow& row : services->configData().getConfigDataBySortId("EmperorEnfeoffsConfig"))
        if (row.getInt("effectgroup") == award->getEffectId()) rows.push_back(row);
    return rows;
}

int64_t EmperorAwardPanel::getPercent() {
    GC_PANEL_GUARD(0);
    return _percent;
}

EmperorAwardPopPanel* EmperorAwardPanel::getPopup() {
    GC_PANEL_GUARD(nullptr);
    return _popup.get();
}

void EmperorAwardPanel::showTiers() {
    GC_PANEL_GUARD();
    auto* award = proxy<EmperorAwardProxy>();
    if (!award) return;
    // Comes before anything is read from the proxy, tiers() included, since that filters by the
    // proxy's effect id.
    award->updateCurActivityData();
    const std::vector<ConfigRow> rows = tiers();
    const int64_t charge = award->getChargeValue();
    const Value claimed = award->getHasgetIds();
    _percent = 0;
    // Tiers past the fifth are ignored, and with fewer than five the remaining rows are not
    // touched, so they keep whatever they showed.
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(TIERS); ++i) {
        const bool reached = charge >= rows[i].getInt("recharge");
        // The percent counts tiers, not money: with three amounts reached the bar stands at 60,
        // however close the fourth is. The division is exact only because TIERS divides 100; with
        // 6 steps a full bar would stop at 96.
        if (reached) _percent += 100 / TIERS;
        bool got = false;
        for (const Value& id : claimed.items()) got = got || id.asInt() == rows[i].key().asInt();
        showTier(child(rowPath(static_cast<int>(i) + 1)), rows[i], reached, got);
    }
    if (auto* bar = child<engine::LoadingBar>("topPanel/progressBar")) bar->setPercent(static_cast<double>(_percent));
    setText("topPanel/timeLab", award->getAwardTime());
    setText("topPanel/chargeLab", std::to_string(charge));
}

// A row has three states: not reached shows the label instead of the button, reached shows an
// enabled button, and reached and claimed keeps the button but disabled, grey and retitled. Both
// branches set every property, because the same row is drawn again after a claim.
void EmperorAwardPanel::showTier(engine::Widget* row, const ConfigRow& tier, bool reached, bool claimed) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    setText(row, "rechargeLab", std::to_string(tier.getInt("recharge")));
    engine::Widget* claim = child(row, "getBtn");
    setShown(claim, reached);
    setShown(child(row, "notReachLab"), !reached);
    if (claim) {
        claim->setProperty("tierId", tier.key());
        setText(claim, "btnLab", claimed ? CLAIMED_TITLE : CLAIM_TITLE);
        framework::NodeUtils::setEnable(claim, !claimed);
        claim->setColor(claimed ? engine::Color3B{128, 128, 128} : engine::Color3B{255, 255, 255});
    }
    const Value rewards = game->rewardManager().jsonRewardGroupToArray(tier.getText("reward"));
    for (int k = 1; k <= SLOTS; ++k) {
        engine::Widget* slot = child(row, "slot" + std::to_string(k));
        if (!slot) continue;
        const Value reward = rewards.at(static_cast<std::size_t>(k - 1));
        // Each slot widget keeps one icon for the panel's life, found by the widget's address.
        // Redraws update that icon instead of stacking a new one on the slot.
        auto found = _icons.find(slot);
        // A slot without a reward hides the icon it may have from an earlier draw but keeps it in
        // the map for reuse.
        if (!reward.isMap()) {
            if (found != _icons.end()) found->second->setVisible(false);
            continue;
        }
        if (found != _icons.end()) {
            found->second->updateData(reward);
            found->second->setVisible(true);
        } else {
            component::UIIconOptions options;
            options.panel = this;
            auto icon = engine::make<component::UIIcon>(game->uiServices(), slot, reward, options);
            icon->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
            _icons[slot] = icon;
        }
    }
    // Fewer fixed rewards than slots marks a choice tier: two rewards give 2 < 3, so slot3 offers
    // the pick, while three rewards fill the slots and hide it.
    const bool choice = rewards.size() < static_cast<std::size_t>(SLOTS);
    setShown(child(row, "changeImg"), choice);
    setShown(child(row, "slot3/choicePanel"), choice);
    if (choice) showChoice(child(row, "slot3/choicePanel"), tier);
}

void EmperorAwardPanel::showChoice(engine::Widget* slot, const ConfigRow& tier) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* award = proxy<EmperorAwardProxy>();
    if (!slot || !game || !award) return;
    ConfigDataManager& tables = game->services().configData();
    const ConfigRow choice = tables.getConfigById("ChoiceRewardConfig", Value(tier.getInt("bonus")));
    slot->setProperty("tierId", tier.key());
    // onChoiceTouch hands this number to the popup as the count of picks to make.
    slot->setProperty("choicenum", choice.getInt("choicenum"));
    std::string image = "images/itemIcon/" + choice.getText("icon") + ".png";
    int64_t quality = choice.getInt("color");
    const Value picks = award->getChooseGetIDs(tier.key().asInt());
    // Only a single pick can stand for the slot. With none, or with two or more, the placeholder's
    // icon and colour from ChoiceRewardConfig stay.
    if (picks.isList() && picks.size() == 1) {
        const ConfigRow picked = tables.getConfigById("ChoiceContentConfig", picks.at(0));
        const Value shown = tables.getConfigByPowerAndID(picked.getInt("type"), picked.get("contentID"));
        image = shown["url"].asText();
        // Items without a quality fall back to their color, and those with neither to 1, so the
        // ring's file name always gets a number.
        quality = shown["quality"].asInt(shown["color"].asInt(1));
    }
    TextureManager& textures = game->uiServices().textures;
    if (auto* icon = child<engine::ImageView>(slot, "iconImg")) textures.updateImageView(icon, image);
    if (auto* ring = child<engine::ImageView>(slot, "ringImg"))
        textures.updateImageView(ring, "images/gui/Frame_prop_aperture_" + std::to_string(quality) + ".png");
}

void EmperorAwardPanel::onClaimTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* award = proxy<EmperorAwardProxy>();
    Services* services = getView().services();
    if (!sender || !award || !services) return;
    const Value id = sender->getProperty("tierId");
    const ConfigRow tier = services->configData().getConfigById("EmperorEnfeoffsConfig", id);
    const Value picks = award->getChooseGetIDs(id.asInt());
    // A tier with a bonus needs stored picks before it can be claimed. Nothing is sent until then;
    // the player is only told to choose.
    if (tier.getInt("bonus") != 0 && picks.isNull()) {
        showSysMessage(PICK_FIRST);
        return;
    }
    Value record = Value::map({{"id", id}, {"activityId", award->getActivityId()}});
    // A tier without picks sends just id and activityId; the choiceIds key is left out rather than
    // sent as null.
    if (!picks.isNull()) record.set("choiceIds", picks);
    dispatchEvent(EmperorAwardEvent::GET_EVNET, record);
}

void EmperorAwardPanel::onChoiceTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!sender || !game) return;
    // Made on the first touch and kept for later ones, so open has to reset everything that
    // belongs to the previous tier.
    if (!_popup) _popup = engine::make<EmperorAwardPopPanel>(*game, getParent(), *this);
    _popup->open(sender->getProperty("tierId").asInt(), sender->getProperty("choicenum").asInt(),
                 take<&EmperorAwardPanel::showTiers>());
}

void EmperorAwardPanel::onTipTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    std::vector<std::string> texts;
    // Text ids run on from TIP_TEXT: 230201, 230202 and 230203.
    for (int i = 0; i < TIP_LINES; ++i) texts.push_back(getTextWord(TIP_TEXT + i));
    component::UITip::showPlainLines(game->uiServices(), getParent(), texts);
}

void EmperorAwardPanel::onRechargeTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->moduleJumpManager().jump(std::string(ModuleName::RechargeModule));
}

}  // namespace game
