/*
 * Keeps the formation record it was shown with and draws from it, from the hero store's current
 * level and from the level tables. The send button only sends a request; the dialog changes when
 * the formations tab, told of new levels, calls onUpdateView, which either redraws or closes. The
 * item icons are kept from one draw to the next and released in finalize.
 */
#include "modules/heroHall/panel/HeroFormationLvUpPanel.h"

#include <map>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/HeroProxy.h"
#include "game/proxy/ItemProxy.h"
#include "modules/heroHall/FormationLevels.h"
#include "modules/heroHall/panel/HeroHallFormationPanel.h"

namespace game {

using engine::Value;

void HeroFormationLvUpPanel::finalize() {
    // An icon is made only when its slot is first drawn, so unused entries are null. Each is
    // finalized before its reference is dropped, and all of them before the base panel is torn
    // down.
    for (auto& icon : _needIcons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    BasicPanel::finalize();
}

void HeroFormationLvUpPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
    if (auto* up = child("mainPanel/upBtn")) addTouchEventListener(up, take<&HeroFormationLvUpPanel::onUpTouch>());
}

void HeroFormationLvUpPanel::onShowHandler(const Value& data) {
    // The record is kept because later redraws and requests are given no data of their own.
    _formation = data;
    draw();
}

void HeroFormationLvUpPanel::onUpdateView() {
    GC_PANEL_GUARD();
    auto* heroes = proxy<HeroProxy>();
    if (!heroes) return;
    // Checked before drawing because draw() reads the row of level + 1: with an lvmax of 10, a
    // rise to 10 closes the dialog instead of looking up row 11.
    if (heroes->getFormationById(getFormationId()) >= _formation["lvmax"].asInt()) {
        showSysMessage(AT_TOP_TOAST);
        hide();
        return;
    }
    draw();
}

void HeroFormationLvUpPanel::onUpTouch() {
    GC_PANEL_GUARD();
    // Only the formation id is sent. Nothing is redrawn here, since the new level reaches the
    // dialog through the hero store.
    if (auto* heroes = proxy<HeroProxy>()) heroes->onTriggerNet300002Req(Value::map({{"formationId", getFormationId()}}));
}

int64_t HeroFormationLvUpPanel::getFormationId() {
    GC_PANEL_GUARD(0);
    return _formation["ID"].asInt();
}

void HeroFormationLvUpPanel::draw() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    if (!services || !game || !heroes) return;
    ConfigDataManager& config = services->configData();
    const int64_t id = getFormationId();
    const int64_t level = heroes->getFormationById(id);
    TextureManager& textures = game->uiServices().textures;
    if (auto* picture = child<engine::ImageView>("mainPanel/iconImg"))
        textures.updateImageView(picture, HeroHallFormationPanel::pictureOf(id));
    setText("mainPanel/lvLab", "Lv." + std::to_string(level));
    setText("mainPanel/nameLab", _formation["name"].asText());
    setText("mainPanel/descLab", FormationLevels::row(config, id, level).getText("info"));

    // Each level's row holds only what that level adds, so the present value is the sum of the
    // rows up to it and the next row alone is the gain. At level 3, with rows of 10, 15, 20 and 25
    // for one attribute, the line shows 45 and +25.
    const std::map<int64_t, double> totals = FormationLevels::totals(config, id, level);
    const ConfigRow next = FormationLevels::row(config, id, level + 1);
    const Value gains = next.getJson("property");
    for (int j = 1; j <= ATTRIBUTE_LINES; ++j) {
        const std::string caption = "mainPanel/attrLab" + std::to_string(j);
        const std::string value = "mainPanel/valueLab" + std::to_string(j);
        // The next row decides which attributes are listed; one that only earlier rows give is not
        // drawn.
        const bool shown = j <= static_cast<int>(gains.size());
        framework::setShown(child(caption), shown);
        framework::setShown(child(value), shown);
        if (!shown) continue;
        const Value gain = gains.at(j - 1);
        const int64_t attribute = gain.at(0).asInt();
        setText(caption, config.getConfigById("ResourceConfig", Value(attribute)).getText("name"));
        // An attribute that first appears in the next row has no total yet and counts as 0.
        auto found = totals.find(attribute);
        setText(value, framework::plainNumberText(found == totals.end() ? 0 : found->second) + " +" +
                           framework::plainNumberText(gain.at(1).asReal()));
        // The caption's width depends on the text just set, so the value is placed only now: a
        // caption at x 20 that is 60 wide puts the value at 88.
        auto* captionText = child<engine::Text>(caption);
        if (auto* valueText = child<engine::Text>(value); captionText && valueText) {
            valueText->setPositionX(captionText->getPositionX() + captionText->getMeasuredSize().width + VALUE_GAP);
        }
    }

    // The cost of a rise stands in the row of the level being reached, as triples of [power,
    // typeid, amount].
    const Value needs = next.getJson("lvupneed");
    auto* items = proxy<ItemProxy>();
    for (int k = 1; k <= NEED_SLOTS; ++k) {
        const std::string slot = "mainPanel/need" + std::to_string(k);
        const bool shown = k <= static_cast<int>(needs.size());
        framework::setShown(child(slot), shown);
        if (!shown) continue;
        const Value need = needs.at(k - 1);
        // Without an item store the owned count is 0, which shows red against any amount above 0.
        const int64_t owned = items ? items->getItemNumByType(need.at(1).asInt()) : 0;
        const Value record = Value::map({{"power", need.at(0)}, {"typeid", need.at(1)}, {"num", owned}});
        auto& icon = _needIcons[k - 1];
        // An icon from an earlier draw takes the new record; making another would stack a second
        // icon on the same holder.
        if (icon) {
            icon->updateData(record);
        } else if (engine::Widget* holder = child(slot + "/iconImg")) {
            component::UIIconOptions options;
            // The icon's own count is turned off because haveLab and needLab show the numbers
            // beside it.
            options.showCount = false;
            icon = engine::make<component::UIIcon>(game->uiServices(), holder, record, options);
            const engine::Size size = holder->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
        }
        setText(slot + "/haveLab", std::to_string(owned));
        setText(slot + "/needLab", "/" + std::to_string(need.at(2).asInt()));
        if (auto* have = child<engine::Text>(slot + "/haveLab")) {
            // Owning exactly the amount is enough: 5 of 5 is green, 4 of 5 is red.
            const engine::Color3B colour = owned >= need.at(2).asInt() ? framework::ColorUtils::wordGreenColor
                                                                       : framework::ColorUtils::wordRedColor;
            have->setTextColor(engine::Color4B(colour, 255));
        }
    }
}

}  // namespace game
