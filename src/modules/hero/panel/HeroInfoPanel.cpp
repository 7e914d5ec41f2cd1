/*
 * Draws the full detail of one hero record, joining three sources: the record itself (level,
 * stars, learned strategics), the config row of its type (name, ratings, star limit) and the hero
 * store (attributes, command bonus). Showing the panel fills the fixed labels, then hands the
 * strategics ids to the list view, which calls back once for a row. That callback reads the hero
 * kept by the last show, so the record must be stored before the list is rendered.
 */
#include "modules/hero/panel/HeroInfoPanel.h"

#include <vector>

#include "component/ComponentUtils.h"
#include "component/hero/HeroLook.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/HeroProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;

namespace {

// A label that is missing or is not a Text is left alone, because the cast then gives null.
void paint(engine::Widget* label, const engine::Color3B& c) {
    if (auto* text = dynamic_cast<engine::Text*>(label)) text->setTextColor({c.r, c.g, c.b, 255});
}

}  // namespace

void HeroInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE, true);
    _strategics = child<engine::ListView>("mainPanel/strategicsList");
}

void HeroInfoPanel::onClosePanelHandler() {
    BasicPanel::onClosePanelHandler();
    hide();
}

void HeroInfoPanel::onShowHandler(const Value& hero) {
    // A show without a record keeps the previous hero and redraws it; if none was ever given, the
    // test below leaves before anything is drawn.
    if (hero.isMap()) _hero = hero;
    auto* heroes = proxy<HeroProxy>();
    Game* game = gameOf(getView().getState());
    if (!heroes || !game || _hero.isNull()) return;
    component::UiServices& services = game->uiServices();
    namespace Look = component::HeroLook;
    const ConfigRow type = services.configData.getConfigById("HeroConfig", _hero["heroId"]);
    const engine::Color3B quality = Look::nameColour(type.getInt("color"));
    const std::string at = "mainPanel/";
    services.textures.updateImageView(
        child<engine::ImageView>(at + "portraitImg"),
        component::ComponentUtils::getHeroPortraitUrl(services.files, _hero["heroId"].asInt()));
    setText(at + "namePanel/nameLab", type.getText("name"));
    paint(child(at + "namePanel/nameLab"), quality);
    setText(at + "namePanel/lvLab", " Lv." + framework::plainNumberText(_hero["heroLv"]));
    std::vector<engine::ImageView*> stars;
    for (int i = 1; i <= Look::STAR_FRAMES; ++i)
        stars.push_back(child<engine::ImageView>(at + "starPanel/star" + std::to_string(i)));
    Look::drawStars(services, stars, _hero["heroStar"].asInt(), type.getInt("starmax"),
                    STAR_LENGTH);
    setText(at + "talentLab", Look::talentText(services.configData, type));
    services.textures.updateImageView(child<engine::ImageView>(at + "talentImg"),
                                      Look::talentBadge(type.getInt("color")));
    // The ratings come from the type's row, so two heroes of one type show the same sum: 80, 70
    // and 60 give 210. The total is written in full here, without the shortening by thousands that
    // the main panel uses.
    int64_t fight = 0;
    for (const char* rating : {"lead", "brave", "sta"}) {
        const std::string label = at + "ratingPanel/" + rating + "Lab";
        setText(label, framework::plainNumberText(type[rating]));
        paint(child(label), quality);
        fight += type.getInt(rating);
    }
    setText(at + "ratingPanel/fightLab", std::to_string(fight));
    paint(child(at + "ratingPanel/fightLab"), quality);
    setText(at + "ratingPanel/commandLab",
            "+" + std::to_string(heroes->getHeroCommandNumWithData(_hero)));
    const Value attributes = heroes->getHeroAllAttr(_hero, false);
    // Attributes are numbered from 1 in the widget names and icon paths but stored from 0 in the
    // list, hence k - 1: attr1 takes entry 0.
    for (int k = 1; k <= Look::ATTRIBUTES; ++k) {
        const std::string cell = at + "attrPanel/attr" + std::to_string(k);
        const Value entry = attributes.at(static_cast<std::size_t>(k - 1));
        setText(cell + "/nameLab", entry["text"].asText());
        setText(cell + "/valueLab", Look::attributeText(k, entry["base"].asReal()));
        services.textures.updateImageView(child<engine::ImageView>(cell + "/iconImg"),
                                          heroes->getIconPath(k));
    }
    // Ids without a row in StrategicsConfig are left out, so renderStrategics can count on finding
    // the name and picture of each id it gets.
    Value rows = Value::list();
    for (const Value& id : type.getJson("Strategics").items()) {
        if (services.configData.getConfigById("StrategicsConfig", id)) rows.push(id);
    }
    if (_strategics)
        component::ComponentUtils::renderListView(services, _strategics, rows, Value(),
                                                  take<&HeroInfoPanel::renderStrategics>());
}

Value HeroInfoPanel::getHero() {
    GC_PANEL_GUARD(Value());
    return _hero;
}

// Fills one row of the list: the row's widget comes at index 1 of the arguments and the strategics
// id at index 2.
void HeroInfoPanel::renderStrategics(const Value& args) {
    GC_PANEL_GUARD();
    auto* item = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!item || !game) return;
    component::UiServices& services = game->uiServices();
    const Value id = args.at(2);
    const ConfigRow row = services.configData.getConfigById("StrategicsConfig", id);
    // Zero stands for not learned: it remains when the hero's record has no entry with this id,
    // and the level text, colour, icon and effect below all turn on it.
    int64_t learned = 0;
    for (const Value& known : _hero["strategicsInfo"].items()) {
        if (known["strategicsId"].asInt() == id.asInt()) learned = known["strategicsLv"].asInt();
    }
    setText(item, "nameLab", row.getText("name"));
    setText(item, "lvLab", learned > 0 ? "Lv." + std::to_string(learned) : row.getText("open"));
    paint(child(item, "lvLab"), learned > 0 ? LEARNED_COLOUR : LOCKED_COLOUR);
    services.textures.updateImageView(
        child<engine::ImageView>(item, "iconImg"),
        learned > 0 ? "images/heroWarcraft/" + framework::plainNumberText(id) + ".png"
                    : std::string(LOCKED_ICON));
    // The effect text is looked up by id and level together. A strategics learned to level 3 shows
    // the row for level 3; one with learned at 0 shows level 1, as a preview of what it would
    // give.
    const ConfigRow level = services.configData.getInfoFindByTwoKey(
        "StrategicsLvConfig", "StrategicsID", id, "lv", Value(learned > 0 ? learned : int64_t{1}));
    // Without a role store the command counts as 0, and the text is still written, scaled by that.
    const auto* role = proxy<RoleProxy>();
    const double command =
        role ? static_cast<double>(role->getRoleAttrValue(PlayerPowerDefine::POWER_command)) : 0;
    setText(item, "infoLab",
            framework::StringUtils::getSymmetricStr(level.getText("info"), command));
}

}  // namespace game
