/*
 * Paints the role bar and handles its touches. A full update has getAllData copy the role proxy's
 * values into _info, from which updateRoleInfo then draws, while updateResInfo reads the resources
 * straight from the proxy. The sunshine image is set up in initPanel, animated by a timer started
 * on showing, and turned as the scene map moves. Touches open other screens through the view, the
 * jump manager or a web page.
 */
#include "modules/roleInfo/panel/RoleInfoPanel.h"

#include "component/UiServices.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/Printf.h"
#include "framework/utils/ServerNumbers.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"
#include "modules/roleInfo/view/RoleInfoView.h"

namespace game {

namespace {

using engine::Value;

// A missing bar is ignored. The percent is passed on unclamped, so any limit is the caller's
// business.
void setBar(const framework::BasicPanel& panel, std::string_view path, double percent) {
    if (auto* bar = panel.child<engine::LoadingBar>(path)) bar->setPercent(percent);
}

}  // namespace

// The portrait and the gold effect belong to this panel, so both are finalized and their
// references cleared before the base class finalizes.
void RoleInfoPanel::finalize() {
    if (_headImg) _headImg->finalize();
    _headImg = nullptr;
    if (_goldEffect) _goldEffect->finalize();
    _goldEffect = nullptr;
    BasicPanel::finalize();
}

void RoleInfoPanel::initPanel() {
    BasicPanel::initPanel();
    if (engine::Node* goldButton = getChildByName("Panel_1/monryBtn")) {
        _goldEffect =
            component::UICCBLayer::create(getView().services()->files(), GOLD_EFFECT, goldButton);
        _goldEffect->setPosition(GOLD_EFFECT_POSITION.x, GOLD_EFFECT_POSITION.y);
    }
    auto* sunshine = child<engine::ImageView>("Panel_1/sunshineImg");
    if (!sunshine) return;
    sunshine->setVisible(GlobalConfig::sunshine2IsShow);
    // The second setting decides: a hidden image still runs its actions.
    sunshine->setVisible(GlobalConfig::isSunshineImgShow);
    // With the second sunshine switched off, the image keeps the texture, anchor and position of
    // its layout.
    if (!GlobalConfig::sunshine2IsShow) return;
    if (Game* game = gameOf(getView().getState()))
        sunshine->setContentSize(game->uiServices().textures.updateImageView(
            sunshine, std::string(GlobalConfig::sunshine2Url)));
    sunshine->setAnchorPoint(GlobalConfig::ancPoint);
    sunshine->setPosition(GlobalConfig::sunshine2Pos);
}

void RoleInfoPanel::onShowHandler(const engine::Value& /*data*/) {
    auto* role = proxy<RoleProxy>();
    // Without a role name neither timer is started, and the sunshine stays as initPanel left it
    // until a later showing.
    if (!role || role->getRoleName().empty()) return;
    game::TimerManager& timers = getView().services()->timerManager();
    timers.addOnce(SUNSHINE_DELAY_MS, take<&RoleInfoPanel::createOrUpdateSunshine>(), this);
    timers.addOnce(SUNSHINE2_DELAY_MS, take<&RoleInfoPanel::createOrUpdateSunshine2>(), this);
}

void RoleInfoPanel::onHideHandler() {
    // The animation repeats forever, so it has to be stopped by hand; createOrUpdateSunshine2
    // starts it afresh.
    if (engine::Node* sunshine = getChildByName("Panel_1/sunshineImg")) sunshine->stopAllActions();
}

// Switches the separate "sunshinePanel" by its own setting; the animated image is handled by
// createOrUpdateSunshine2.
void RoleInfoPanel::createOrUpdateSunshine() {
    GC_PANEL_GUARD();
    if (engine::Node* panel = getChildByName("Panel_1/sunshinePanel"))
        panel->setVisible(GlobalConfig::sunshineIsShow);
}

void RoleInfoPanel::createOrUpdateSunshine2() {
    GC_PANEL_GUARD();
    engine::Node* sunshine = getChildByName("Panel_1/sunshineImg");
    if (!GlobalConfig::sunshine2IsShow || !sunshine) return;
    using namespace engine;
    // The panel can be shown many times. Without this stop, each showing would add another endless
    // animation to the one before.
    sunshine->stopAllActions();
    // The breath starts and ends at this scale, so the loop repeats without a jump in size.
    sunshine->setScale(GlobalConfig::sunshine2Scale0);
    const auto breathe = Sequence::create(
        ScaleTo::create(GlobalConfig::sunshine2Delay, GlobalConfig::sunshine2Scale1),
        ScaleTo::create(GlobalConfig::sunshine2Delay, GlobalConfig::sunshine2Scale0));
    // The glow has its own pace: it takes twice sunshine2Delay2, while the breath beside it takes
    // twice sunshine2Delay.
    const auto glow = Sequence::create(
        FadeTo::create(GlobalConfig::sunshine2Delay2, GlobalConfig::sunshine2Fade0),
        FadeTo::create(GlobalConfig::sunshine2Delay2, GlobalConfig::sunshine2Fade1));
    sunshine->runAction(RepeatForever::create(Spawn::create(breathe, glow)));
}

void RoleInfoPanel::registerEvents() {
    BasicPanel::registerEvents();
    addTouchEventListener(child<engine::Widget>("Panel_1/vipBtn"),
                          take<&RoleInfoPanel::onVipTouch>());
    addTouchEventListener(child<engine::Widget>("Panel_1/fightBtn"),
                          take<&RoleInfoPanel::onFightTouch>());
    addTouchEventListener(child<engine::Widget>("Panel_1/monryBtn"),
                          take<&RoleInfoPanel::onGoldTouch>());
    if (auto* resources = child<engine::Widget>("Panel_1/resPanel/resBtn")) {
        addTouchEventListener(resources, take<&RoleInfoPanel::onResTouch>());
        // The resource button is stored under the name "warehouseBtn", which differs from its name
        // in the layout.
        storeWidget("warehouseBtn", resources);
    }
    // This area opens the same screen as the portrait's own button, which updateHead wires when it
    // creates the portrait.
    addTouchEventListener(child<engine::Widget>("Panel_1/Panel_btn"),
                          take<&RoleInfoPanel::onHeadTouch>());
}

void RoleInfoPanel::onRoleInfoUpdateResp() {
    GC_PANEL_GUARD();
    // The copy must come first, because updateRoleInfo draws from _info alone.
    getAllData();
    updateRoleInfo();
    updateResInfo();
}

void RoleInfoPanel::getAllData() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    // Without the proxy _info keeps its former values, and the redraw that follows shows those.
    if (!role) return;
    _info.exp = role->getRoleAttrValue(PlayerPowerDefine::POWER_exp);
    _info.level = role->getRoleAttrValue(PlayerPowerDefine::POWER_level);
    _info.vipLevel = role->getRoleAttrValue(PlayerPowerDefine::POWER_vipLevel);
    _info.energy = role->getRoleAttrValue(PlayerPowerDefine::POWER_energy);
    _info.gold = role->getRoleAttrValue(PlayerPowerDefine::POWER_gold);
    _info.highestCapacity = role->getRoleAttrValue(PlayerPowerDefine::POWER_highestCapacity);
    _info.name = role->getRoleName();
    _info.headId = role->getHeadId();
    _info.pendantId = role->getPendantId();
}

void RoleInfoPanel::updateRoleInfo() {
    GC_PANEL_GUARD();
    updateHead();
    if (auto* area = child<engine::Widget>("Panel_1/Panel_btn")) area->setTouchEnabled(true);
    updateRoleLvName();
    // Energy at or above FULL_ENERGY shows a full bar. Below that, the cast to double keeps the
    // fraction that an integer division would drop: half of FULL_ENERGY gives 50.
    setBar(*this, "Panel_1/energyBar",
           _info.energy >= FULL_ENERGY ? 100.0
                                       : static_cast<double>(_info.energy) / FULL_ENERGY * 100.0);
    updateExpBar();
    // The upper limit is read from the VIP table, so it follows the configuration rather than a
    // constant.
    setText("Panel_1/vipBtn/vipTxt", std::to_string(framework::ServerNumbers::shown(
                                         _info.vipLevel, 0, topVipLevel(), "VIP level")));
    setText("Panel_1/fightBtn/fightTxt",
            framework::StringUtils::formatNumberByK3(Value(framework::ServerNumbers::shown(
                _info.highestCapacity, 0, MAX_SHOWN_CAPACITY, "fighting capacity"))));
    setText("Panel_1/monryBtn/Label_23", getTextWord(GOLD_LABEL_TEXT));
    // Gold is written out in digits, whereas the fighting capacity above goes through
    // formatNumberByK3.
    setText("Panel_1/monryBtn/heavey",
            std::to_string(framework::ServerNumbers::shown(_info.gold, 0, MAX_SHOWN_GOLD, "gold")));
}

// Takes the last row as the highest level, which relies on the rows being sorted upwards by
// "level". An empty table gives 0, which narrows the shown range to 0 alone.
int64_t RoleInfoPanel::topVipLevel() {
    GC_PANEL_GUARD(0);
    const std::vector<game::ConfigRow> rows =
        getView().services()->configData().getConfigDataBySortKey("VipDataConfig", "level");
    return rows.empty() ? 0 : rows.back().getInt("level");
}

// Creates the portrait on the first call and only updates its data afterwards. The touch listener
// and the "headBtn" entry are thus set up once, however often the bar is redrawn.
void RoleInfoPanel::updateHead() {
    GC_PANEL_GUARD();
    engine::Node* holder = getChildByName("Panel_1/heandBtnImg/headImg");
    if (!holder) return;
    const Value record = Value::map({{"icon", _info.headId},
                                     {"pendant", _info.pendantId},
                                     {"preName1", "headIcon"},
                                     {"isCreatButton", true}});
    if (_headImg) {
        _headImg->updateData(record);
        return;
    }
    Game* game = gameOf(getView().getState());
    // Without the game no portrait is made; _headImg stays null, so the next update tries again.
    if (!game) return;
    _headImg = engine::make<component::UIHeadImg>(game->uiServices(), holder, record, this);
    if (engine::Button* button = _headImg->getButton()) {
        addTouchEventListener(button, take<&RoleInfoPanel::onHeadTouch>());
        storeWidget("headBtn", button);
    }
}

void RoleInfoPanel::updateRoleLvName() {
    GC_PANEL_GUARD();
    auto* level = child<engine::Text>("Panel_1/playerLevel");
    auto* name = child<engine::Text>("Panel_1/playerName");
    if (!level || !name) return;
    const int64_t shownLevel = framework::ServerNumbers::shown(_info.level, 1, MAX_LEVEL, "level");
    // The level text has to be set before the name is placed, because the name starts at the
    // level's measured right end: a level label at x 100 that is 60 wide puts the name at 160. The
    // leading space keeps the two apart.
    level->setString(
        framework::formatPrintf(getTextWord(LEVEL_TEXT), {Value(shownLevel)}).value_or(""));
    name->setString(" " + _info.name);
    name->setPositionX(level->getPositionX() + level->getMeasuredSize().width);
}

void RoleInfoPanel::updateExpBar() {
    GC_PANEL_GUARD();
    // The top level shows an empty bar, and its config row is not consulted.
    if (_info.level == MAX_LEVEL) {
        setBar(*this, "Panel_1/expBarBg/expBar", 0);
        return;
    }
    // An impossible level is logged and leaves the bar as it was.
    if (_info.level < 1 || _info.level > MAX_LEVEL) {
        framework::logger::error("---------玩家等级错误!!!等级不能是%d----------", _info.level);
        return;
    }
    // The current level's row holds the experience that fills the bar: 250 out of 1000 gives 25
    // percent.
    const int64_t needed = getView()
                               .services()
                               ->configData()
                               .getConfigById("CommanderConfig", Value(_info.level))
                               .getInt("exp");
    // A level row without its experience would divide by zero: show none.
    setBar(*this, "Panel_1/expBarBg/expBar",
           needed > 0 ? static_cast<double>(_info.exp) / static_cast<double>(needed) * 100.0 : 0);
}

// Fills the resource slots from the proxy's summary, stopping at the shorter of the pair list and
// RESOURCE_SLOTS, so surplus resources are not drawn and surplus slots are left untouched.
void RoleInfoPanel::updateResInfo() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    if (!role) return;
    const auto [summary, pairs] = role->getResDataAndConf();
    for (std::size_t i = 0; i < pairs.size() && i < RESOURCE_SLOTS; ++i) {
        const std::string slot = "resPanel/res" + std::to_string(i + 1);
        // The amount is stored under its id and the bar's percent under that id followed by the
        // slot number. For id 201 in the first slot the keys are "201" and "2011", and the widgets
        // lie below "resPanel/res1".
        const std::string amountKey = std::to_string(pairs[i].amountId);
        setText("Panel_1/" + slot + "/number",
                framework::StringUtils::formatNumberByK3(summary[amountKey]));
        setBar(*this, "Panel_1/" + slot + "/barBG/bar",
               summary[amountKey + std::to_string(i + 1)].asReal());
    }
}

void RoleInfoPanel::onRoleNameUpdate() {
    GC_PANEL_GUARD();
    updateRoleLvName();
}

void RoleInfoPanel::onRoleHeadUpdate() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    if (!role) return;
    // Only the two portrait ids are read again; the rest of _info and of the bar stays as it is.
    _info.headId = role->getHeadId();
    _info.pendantId = role->getPendantId();
    updateHead();
}

void RoleInfoPanel::onMoveScene(const engine::Value& mapPosition) {
    GC_PANEL_GUARD();
    if (engine::Node* sunshine = getChildByName("Panel_1/sunshineImg"))
        sunshine->setRotation(-(mapPosition["x"].asReal() / SUNSHINE_TURN_SPAN) *
                              GlobalConfig::sunshine2MaxR);
}

void RoleInfoPanel::onHeadTouch() {
    GC_PANEL_GUARD();
    static_cast<RoleInfoView&>(getView()).showOtherModule(
        std::string(ModuleName::PersonInfoModule));
}

// Opens a web page through the SDK manager rather than a game module.
void RoleInfoPanel::onVipTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->sdkManager().showWebHtmlView("html/vip.html");
}

void RoleInfoPanel::onFightTouch() {
    GC_PANEL_GUARD();
    static_cast<RoleInfoView&>(getView()).showOtherModule(
        std::string(ModuleName::FightingCapModule));
}

void RoleInfoPanel::onGoldTouch() {
    GC_PANEL_GUARD();
    static_cast<RoleInfoView&>(getView()).showOtherModule(std::string(ModuleName::RechargeModule));
}

// Goes through the jump manager directly, while the head, fight and gold touches ask the view to
// open their module.
void RoleInfoPanel::onResTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->moduleJumpManager().jump(std::string(ModuleName::WarehouseModule));
}

}  // namespace game
