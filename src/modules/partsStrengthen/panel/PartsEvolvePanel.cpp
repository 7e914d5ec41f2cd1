/*
 * Draws the evolve page: the part, what it evolves into, the two items needed and the items given
 * back. The record comes from the strengthen panel when the page is shown, and updatePanelInfo
 * spreads it over the other methods. `_data`, `_isadvace` and the two needs are kept between
 * calls, so the button handler and later redraws work from the last record. Icons are made once
 * and then updated or hidden.
 */
#include "modules/partsStrengthen/panel/PartsEvolvePanel.h"

#include <algorithm>

#include "component/UITip.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/PartsProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/partsStrengthen/PartsImproveLook.h"
#include "modules/partsStrengthen/panel/PartsStrengthenPanel.h"

namespace game {

using engine::Value;
namespace look = PartsImproveLook;

namespace {

constexpr const char* RETURNS = "mainPanel/Panel_return";
constexpr int ITEM_POWER = 401;

std::string needSlot(int slot) { return "mainPanel/Panel_need" + std::to_string(slot); }

}  // namespace

void PartsEvolvePanel::finalize() {
    look::releaseIcons({&_partIcon, &_targetIcon, &_needIcons[0], &_needIcons[1]});
    // No null check is needed: an entry is added only after the game and the area were found, so
    // placeIcon has filled it.
    for (auto& icon : _returnIcons) icon->finalize();
    _returnIcons.clear();
    BasicPanel::finalize();
}

void PartsEvolvePanel::registerEvents() {
    addTouchEventListener(child("mainPanel/Button_evolve"), take<&PartsEvolvePanel::onEvolveBtnClicked>());
    addTouchEventListener(child("mainPanel/Button_info"), take<&PartsEvolvePanel::onTipBtnClicked>());
}

// The argument is ignored; the strengthen panel holds the current record, and nothing is drawn
// while that is null.
void PartsEvolvePanel::onShowHandler(const Value& /*data*/) {
    auto* main = static_cast<PartsStrengthenPanel*>(getPanel(PartsStrengthenPanel::NAME));
    if (main && !main->getData().isNull()) updatePanelInfo(main->getData());
}

// Redraws the page for a record. The part's own icon and name are always drawn, but the target,
// the needs and the returned items only when `_isadvace` is 1.
void PartsEvolvePanel::updatePanelInfo(const Value& record) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    _data = record;
    _isadvace = _data["configData"]["isadvance"].asInt();
    const Value part = _data["parts"];
    look::placeIcon(_partIcon, *this, child("mainPanel/Panel_icon"),
                    Value::map({{"num", _data["num"]}, {"power", _data["power"]}, {"typeid", _data["typeid"]}, {"parts", part}}));
    setText("mainPanel/Label_name", _data["configData"]["name"].asText());
    setText("mainPanel/Label_targetName", "");
    // Refreshes the held amounts of the needs remembered from an earlier call. For a part that can
    // evolve, the code further down writes both slots again from its own configuration.
    if (!_need1.isNull()) showNeed(1, _need1, true);
    if (!_need2.isNull()) showNeed(2, _need2, true);
    if (_isadvace != 1) return;

    ConfigDataManager& config = services->configData();
    const int64_t target = config.getConfigById("OrdnanceConfig", part["typeid"]).getInt("advancetarget");
    setText("mainPanel/Label_targetName", config.getConfigById("OrdnanceConfig", Value(target)).getText("name"));
    look::placeIcon(_targetIcon, *this, child("mainPanel/Panel_target"),
                    Value::map({{"num", 1}, {"power", _data["power"]}, {"typeid", target}}));
    const Value needs = framework::StringUtils::jsonDecode(_data["configData"]["advanceitem"].asText());
    if (needs.size() >= 2) {
        _need1 = needs.at(0);
        _need2 = needs.at(1);
        showNeed(1, _need1, false);
        showNeed(2, _need2, false);
    }
    getEvolveBackConfigData();
}

// Shows one need, a list of power, type id and amount. Slots count from 1, matching the node
// names, while the icon array counts from 0. The held amount is read from the role on each call,
// so calling again is enough to pick up a change.
void PartsEvolvePanel::showNeed(int slot, const Value& need, bool plain) {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    engine::Widget* holder = child(needSlot(slot));
    if (!role || !holder) return;
    const int64_t held = role->getRolePowerValue(need.at(0).asInt(), need.at(1).asInt());
    look::showHeldOverNeed(holder, held, need.at(2).asInt(), plain);
    // A plain call updates only the numbers and leaves the icon and the name as they were.
    if (plain) return;
    auto& icon = _needIcons[slot - 1];
    look::placeIcon(icon, *this, child(holder, "Panel_icon"),
                    Value::map({{"power", need.at(0)}, {"typeid", need.at(1)}, {"num", need.at(2)}}));
    setText(holder, "Label_name", icon ? icon->getName() : std::string());
}

// Shows what evolving gives back. The configuration row must match the part's quality, its place
// and its remould level together; without such a row the tip label takes the place of the icons.
void PartsEvolvePanel::getEvolveBackConfigData() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    engine::Widget* area = child(RETURNS);
    if (!services || !game || !area) return;
    const Value part = _data["parts"];
    const ConfigRow row = services->configData().getInfoFindByThreeKey(
        "AdvanceRemouldConfig", "quality", part["quality"], "part", part["part"], "remouldLv", part["remoulv"]);
    framework::setShown(child("mainPanel/Label_tips"), !row);
    framework::setShown(area, static_cast<bool>(row));
    if (!row) return;
    const Value back = row.getJson("reback");
    const std::size_t n = back.size();
    // Runs over the longer of the new list and the existing icons, so leftovers get hidden. With
    // three icons made and two returns now, the first two are updated and the third is hidden for
    // later use.
    for (std::size_t i = 0; i < std::max(n, _returnIcons.size()); ++i) {
        if (i >= n) {
            _returnIcons[i]->setVisible(false);
            continue;
        }
        const Value triple = back.at(i);
        // The first element of each returned triple is not used; the power is fixed to ITEM_POWER.
        const Value record = Value::map({{"power", ITEM_POWER}, {"typeid", triple.at(1)}, {"num", triple.at(2)}});
        if (i >= _returnIcons.size()) _returnIcons.emplace_back();
        look::placeIcon(_returnIcons[i], *this, area, record, true);
        _returnIcons[i]->setVisible(true);
        const engine::Size size = area->getContentSize();
        // Replaces the centred position placeIcon gives a new icon and spreads the row evenly: in
        // an area 300 wide, two icons stand at 100 and 200, and a single one at 150.
        _returnIcons[i]->setPosition(size.width * static_cast<double>(i + 1) / static_cast<double>(n + 1),
                                     size.height / 2);
    }
}

// Only the value 0 stops the request; the reply comes back through the store's events, not here.
void PartsEvolvePanel::onEvolveBtnClicked() {
    GC_PANEL_GUARD();
    if (_isadvace == 0) return;
    if (auto* store = proxy<PartsProxy>()) store->ordnanceEvolveReq(_data["parts"]["id"]);
}

void PartsEvolvePanel::onTipBtnClicked() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !getParent()) return;
    Value lines = Value::list();
    for (int id : TIP_TEXTS)
        lines.push(Value::list({Value::map({{"content", getTextWord(id)},
                                            {"foneSize", framework::ColorUtils::tipSize20},
                                            {"color", std::string(framework::ColorUtils::wordColorDark1601)}})}));
    component::UITip::create(game->uiServices(), getParent())->setAllTipLine(lines);
}

// The area is tested first because a part without a row hides the area alone, and its icons keep
// their own visible flag. Beyond that, icons hidden as leftovers are passed over. The pointers
// belong to the panel and end with finalize.
std::vector<component::UIIcon*> PartsEvolvePanel::getReturns() {
    GC_PANEL_GUARD({});
    std::vector<component::UIIcon*> shown;
    engine::Widget* area = child(RETURNS);
    if (!area || !area->isVisible()) return shown;
    for (const auto& icon : _returnIcons)
        if (icon->getRoot() && icon->getRoot()->isVisible()) shown.push_back(icon.get());
    return shown;
}

}  // namespace game
