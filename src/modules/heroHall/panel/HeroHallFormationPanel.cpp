/*
 * Draws the formation grid as one list row per tier and opens the dialog that fits a tapped
 * formation. The list's data are the tiers' base numbers; renderItem derives the formation ids
 * from them and stores each id on its icon, where the tap handler and getFormationIcon read it
 * back. Levels are not cached: they are read from the hero store at each draw and again at each
 * tap.
 */
#include "modules/heroHall/panel/HeroHallFormationPanel.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/HeroProxy.h"
#include "modules/heroHall/panel/HeroFormationCheckPanel.h"
#include "modules/heroHall/panel/HeroFormationLvUpPanel.h"
#include "modules/heroHall/panel/HeroHallPanel.h"

namespace game {

using engine::Value;

void HeroHallFormationPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView");
}

void HeroHallFormationPanel::onShowHandler(const Value& /*data*/) { drawList(); }

void HeroHallFormationPanel::onUpdateView() {
    GC_PANEL_GUARD();
    drawList();
}

void HeroHallFormationPanel::onZfLvUpdateSuccess() {
    GC_PANEL_GUARD();
    drawList();
    // The cast also yields null for a missing panel, so the dialog is told only when getPanel
    // gives one.
    if (auto* dialog = dynamic_cast<HeroFormationLvUpPanel*>(getPanel(HeroFormationLvUpPanel::NAME)))
        dialog->onUpdateView();
}

void HeroHallFormationPanel::drawList() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    Value tiers = Value::list();
    // The bases are 100, 200, 300, 400 and 500, so tier 2 holds the ids 201 to 204.
    for (int k = 1; k <= TIERS; ++k) tiers.push(Value(int64_t{k} * 100));
    component::ComponentUtils::renderListView(game->uiServices(), _listView, tiers, Value(),
                                              take<&HeroHallFormationPanel::renderItem>(), false, true);
}

void HeroHallFormationPanel::renderItem(const Value& args) {
    GC_PANEL_GUARD();
    // args holds the row widget at 1 and that row's entry of the list data, here the tier's base,
    // at 2.
    auto* item = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    if (!item || !services || !game || !heroes) return;
    const int64_t base = args.at(2).asInt();
    setText(item, "titleLab", std::to_string(base / 100) + getTextWord(TIER_TEXT));
    TextureManager& textures = game->uiServices().textures;
    for (int i = 1; i <= PER_TIER; ++i) {
        const int64_t id = base + i;
        const std::string slot = "item" + std::to_string(i);
        const ConfigRow row = services->configData().getConfigById("FormationsConfig", Value(id));
        auto* icon = child<engine::ImageView>(item, slot + "/iconImg");
        // One missing icon or config row skips that slot alone; the rest of the tier is still
        // drawn.
        if (!icon || !row) continue;
        const int64_t level = heroes->getFormationById(id);
        // Stored before the level is checked, so that getFormationIcon can find a locked formation
        // too.
        icon->setProperty("formationId", Value(id));
        if (level <= 0) {
            textures.updateImageView(icon, LOCK_IMAGE);
            setText(item, slot + "/nameLab", row.getText("info"));
            // Both branches set the touch state, since the same icon can be drawn locked at first
            // and unlocked after a later change.
            icon->setTouchEnabled(false);
            continue;
        }
        textures.updateImageView(icon, pictureOf(id));
        setText(item, slot + "/nameLab", row.getText("name") + std::to_string(level) + getTextWord(LEVEL_TEXT));
        icon->setTouchEnabled(true);
        addTouchEventListener(icon, take<&HeroHallFormationPanel::showLvUpPanel>());
    }
}

void HeroHallFormationPanel::showLvUpPanel(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Services* services = getView().services();
    auto* heroes = proxy<HeroProxy>();
    if (!sender || !services || !heroes) return;
    const Value id = sender->getProperty("formationId");
    const ConfigRow row = services->configData().getConfigById("FormationsConfig", id);
    if (!row) return;
    const Value record = row.toValue();
    // Compared at the tap with the store's current level: with an lvmax of 10, level 9 opens the
    // level-up dialog and level 10 the view dialog.
    const bool atTop = heroes->getFormationById(id.asInt()) >= row.getInt("lvmax");
    const char* dialog = atTop ? HeroFormationCheckPanel::NAME : HeroFormationLvUpPanel::NAME;
    if (framework::BasicPanel* panel = getPanel(dialog)) panel->show(record);
}

// Searches the drawn rows for the id that renderItem stored on the icons, so the result depends on
// what the list shows now.
engine::Widget* HeroHallFormationPanel::getFormationIcon(int64_t formationId) {
    GC_PANEL_GUARD(nullptr);
    if (!_listView) return nullptr;
    for (const auto& item : _listView->getItems()) {
        for (int i = 1; i <= PER_TIER; ++i) {
            auto* icon = child(item.get(), "item" + std::to_string(i) + "/iconImg");
            // An icon in a hidden row does not count, even if it still carries the id.
            if (icon && item->isVisible() && icon->getProperty("formationId").asInt() == formationId) return icon;
        }
    }
    return nullptr;
}

}  // namespace game
