/*
 * Shows what one more level of a strategics brings and costs, and asks for that level. draw does
 * the work and also stores the strategics, its id and the hero's id; sendUpReq and updateView work
 * from those stored values. After a hero update HeroStrategicsPanel calls updateView, which either
 * draws again or closes the dialog at the top level.
 */
#include "modules/heroTrain/panel/HeroStrategicsUpPanel.h"

#include <map>
#include <vector>

#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/HeroProxy.h"
#include "game/proxy/ItemProxy.h"
#include "modules/heroTrain/panel/HeroStrategicsText.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

std::string attr(int j) { return "mainPanel/attr" + std::to_string(j); }
std::string need(int i) { return "mainPanel/need" + std::to_string(i); }

}  // namespace

HeroStrategicsUpPanel::HeroStrategicsUpPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(CONTENT_HEIGHT), nullptr, false, "HeroStrategicsUpPanel") {}

// The icons go before the base panel does its own cleanup, since they were built on this panel's
// widgets. Slot 0 stays null because needs count from 1.
void HeroStrategicsUpPanel::finalize() {
    for (auto& icon : _needIcons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    BasicPanel::finalize();
}

void HeroStrategicsUpPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE);
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
}

void HeroStrategicsUpPanel::registerEvents() {
    if (Widget* button = child("mainPanel/upBtn"))
        addTouchEventListener(button, take<&HeroStrategicsUpPanel::sendUpReq>());
}

void HeroStrategicsUpPanel::onShowHandler(const Value& data) {
    if (!data.isMap()) return;
    draw(data["heroData"], data["bfData"]);
}

void HeroStrategicsUpPanel::draw(const Value& hero, const Value& strategics) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    ConfigDataManager& tables = game->services().configData();
    component::UiServices& ui = game->uiServices();
    // Kept because sendUpReq and updateView get no arguments; each draw replaces all three
    // together, so they belong to the same hero and strategics.
    _strategicsId = strategics["ID"].asInt();
    _heroDbId = hero["heroDbId"];
    _strategics = strategics;
    const int64_t level = HeroStrategicsText::learnedLevel(hero, _strategicsId);
    const double command = HeroStrategicsText::command(proxy<RoleAccess>());

    // The present total is summed over the rows of all levels reached. With command 2, an entry
    // [5, 10] at level 1 and [5, 15] at level 2 give attribute 5 a total of 20 + 30 = 50. At level
    // 0 the map stays empty.
    std::map<int64_t, double> totals;
    for (int64_t l = 1; l <= level; ++l) {
        for (const Value& entry :
             HeroStrategicsText::levelRow(tables, _strategicsId, l).getJson("property").items())
            totals[entry[0].asInt()] += entry[1].asReal() * command;
    }
    const ConfigRow next = HeroStrategicsText::levelRow(tables, _strategicsId, level + 1);
    const Value properties = next.getJson("property");
    for (int j = 1; j <= PROPERTIES; ++j) {
        const Value entry = properties[j - 1];
        // Lines follow the next level's properties, so an attribute that only earlier levels
        // raised is summed but not shown.
        framework::setShown(child(attr(j)), !entry.isNull());
        if (entry.isNull()) continue;
        auto* caption = child<engine::Text>(attr(j) + "/captionLab");
        if (caption)
            caption->setString(
                tables.getConfigById("ResourceConfig", entry[0]).getText("name"));
        if (auto* value = child<engine::Text>(attr(j) + "/valueLab")) {
            // An attribute first gained at the next level has no total yet; indexing the map then
            // creates it as 0, and the line shows zero before the gain.
            value->setString(framework::plainNumberText(totals[entry[0].asInt()]) + " +" +
                             framework::plainNumberText(entry[1].asReal() * command));
            // The value is set after the caption's measured width: a caption at x 20 that is 80
            // wide puts it at 100 plus VALUE_GAP.
            if (caption)
                value->setPositionX(caption->getPositionX() +
                                    framework::StringUtils::getStringWidth(caption->getString(),
                                                                           caption->getFontSize()) +
                                    VALUE_GAP);
        }
    }
    if (auto* icon = child<engine::ImageView>("mainPanel/iconImg"))
        ui.textures.updateImageView(icon,
                                    "images/heroWarcraft/" + std::to_string(_strategicsId) + ".png");
    setText("mainPanel/nameLab", strategics["name"].asText());
    setText("mainPanel/lvLab", "Lv." + std::to_string(level));

    auto* items = proxy<ItemProxy>();
    const Value costs = next.getJson("lvupneed");
    for (int i = 1; i <= NEEDS; ++i) {
        const Value triple = costs[i - 1];
        framework::setShown(child(need(i)), !triple.isNull());
        if (triple.isNull()) continue;
        const int64_t owned = items ? items->getItemNumByType(triple[1].asInt()) : 0;
        // A cost is a triple of power, type id and amount. num here is the owned count; the amount
        // goes to needLab.
        const Value record =
            Value::map({{"power", triple[0]}, {"typeid", triple[1]}, {"num", owned}});
        auto& icon = _needIcons[static_cast<std::size_t>(i)];
        // A redraw reuses the slot's icon. Where iconPanel is missing the icon stays null, but the
        // labels below are still filled.
        if (icon) {
            icon->updateData(record);
        } else if (Widget* holder = child(need(i) + "/iconPanel")) {
            component::UIIconOptions options;
            options.showCount = false;
            options.panel = this;
            icon = engine::make<component::UIIcon>(ui, holder, record, options);
        }
        if (auto* have = child<engine::Text>(need(i) + "/haveLab")) {
            have->setString(std::to_string(owned));
            // Owning exactly the amount counts as enough: 10 of 10 is green, 9 of 10 red.
            have->setTextColor(engine::Color4B(owned >= triple[2].asInt()
                                                   ? framework::ColorUtils::wordGreenColor
                                                   : framework::ColorUtils::wordRedColor,
                                               255));
        }
        setText(need(i) + "/needLab", "/" + std::to_string(triple[2].asInt()));
    }
}

// The hero is fetched again by the stored id because the record given to draw predates the update;
// the strategics row comes from the config tables and is reused.
void HeroStrategicsUpPanel::updateView() {
    GC_PANEL_GUARD();
    auto* heroes = proxy<HeroProxy>();
    if (!heroes) return;
    const Value hero = heroes->getInfoById(_heroDbId);
    // With lvmax 5, a hero now at 4 gets a redraw with the cost of level 5; at 5 the dialog
    // reports the maximum and hides without drawing.
    if (HeroStrategicsText::learnedLevel(hero, _strategicsId) >= _strategics["lvmax"].asInt()) {
        showSysMessage(MAX_TEXT);
        hide();
        return;
    }
    draw(hero, _strategics);
}

// As in the star-up request, heroId carries the heroDbId. Nothing on the dialog changes here; the
// new level appears when updateView runs.
void HeroStrategicsUpPanel::sendUpReq() {
    GC_PANEL_GUARD();
    if (auto* heroes = proxy<HeroProxy>())
        heroes->onTriggerNet300003Req(
            Value::map({{"heroId", _heroDbId}, {"strategicsId", _strategicsId}}));
}

}  // namespace game
