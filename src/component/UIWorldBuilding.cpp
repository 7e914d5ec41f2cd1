/*
 * Builds the node tree for one tile record inside the constructor and afterwards routes taps by
 * the same record. renderTile asks the bandit store first, then falls back to the record's
 * tileType, so a camp hides the tile below it in both drawing and tapping. Records that cannot be
 * drawn are noted in the shared fault log instead of stopping the map. The labels kept in members
 * let the map panel rescale them later, and a camp also runs a countdown that re-arms its own
 * timer until the rest ends or the node leaves the scene.
 */
#include "component/UIWorldBuilding.h"

#include "engine/core/Log.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/const/GlobalConfig.h"
#include "game/const/TextWords.h"
#include "game/const/WorldTileType.h"
#include "game/manager/access/BanditDungeonAccess.h"
#include "game/manager/access/RoleAccess.h"

namespace component {

using engine::Value;
using engine::Vec2;

namespace {

// Valid coordinates on both axes run from 0 to 599.
constexpr int PLAYABLE_TILES = 600;
// Inclusive: level 30 already gets the effect, level 29 does not.
constexpr int LEVEL_EFFECT_FROM = 30;
constexpr double SHIELD_RISE = 40;
const engine::Rect BANDIT_CAP_INSETS{10, 5, 10, 10};

// A pattern that fails to format gives an empty path.
std::string picture(const char* pattern, int64_t number) {
    return framework::formatPrintf(pattern, {Value(number)}).value_or("");
}

std::string textWord(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }

bool onTheMap(int64_t x, int64_t y) {
    return x >= 0 && x < PLAYABLE_TILES && y >= 0 && y < PLAYABLE_TILES;
}

}  // namespace

// The constructor is private, so nodes come into being here, already held by a RefPtr. The map
// panel may receive the node's pointer through setSelfBuilding or setBanditDungeon while the
// constructor still runs, that is, before this returns.
engine::RefPtr<UIWorldBuilding> UIWorldBuilding::create(UiServices& services, const Value& record,
                                                        UIWorldBuildingOwner& mapPanel,
                                                        WorldTileFaults& faults) {
    return engine::RefPtr<UIWorldBuilding>(new UIWorldBuilding(services, record, mapPanel, faults));
}

UIWorldBuilding::UIWorldBuilding(UiServices& services, const Value& record,
                                 UIWorldBuildingOwner& mapPanel, WorldTileFaults& faults)
    : _services(services), _mapPanel(mapPanel), _faults(faults), _worldTileInfo(record) {
    // Must be set before renderTile, which switches on it.
    _tileType = static_cast<int>(record["tileType"].asInt());
    // The tutorial presses its targets through their tap handler: the city's
    // node and the camp's then do what a tap on them does.
    setProperty("touchCallback",
                engine::Callback::bind(this, [this](const Value&) { onClickEvent(); }, "world tile tap"));
    renderTile();
}

// The order of the checks matters. A camp returns early, so the city registration, the bounds
// check and the tileType are skipped for its tile. The player's own position is compared before
// the bounds check and whatever the tileType is.
void UIWorldBuilding::renderTile() {
    const int64_t x = _worldTileInfo["x"].asInt(), y = _worldTileInfo["y"].asInt();
    if (auto* bandits = _mapPanel.proxy<game::BanditDungeonAccess>()) {
        Value camp = bandits->getBanditDungeon(x, y);
        if (!camp.isNull()) {
            _banditDungeon = camp;
            drawBandit();
            // The position is optional; without one, no camp node is registered for the tutorial.
            auto one = bandits->getOneBanditPosition();
            if (one && one->first == x && one->second == y) _mapPanel.setBanditDungeon(this);
            return;
        }
    }
    if (auto* role = _mapPanel.proxy<game::RoleAccess>()) {
        auto [cityX, cityY] = role->getWorldTilePos();
        if (cityX == x && cityY == y) _mapPanel.setSelfBuilding(this);
    }
    // Such a tile gets no picture at all, so getPicturePath stays empty. Past this check x and y
    // are known to be non-negative, which drawEmpty relies on.
    if (!onTheMap(x, y)) {
        _faults.note("outside the map", _worldTileInfo);
        return;
    }
    switch (_tileType) {
        case game::WorldTileType::Empty:
            drawEmpty(x, y);
            return;
        case game::WorldTileType::Resource:
            drawResource();
            return;
        case game::WorldTileType::Building:
            // drawBuilding reads its fields without further checks, so anything but a map is
            // turned away here.
            if (_worldTileInfo["buildingInfo"].isMap()) {
                drawBuilding();
            } else {
                _faults.note("a city without buildingInfo", _worldTileInfo);
                drawEmpty(x, y);
            }
            return;
        default:
            _faults.note("unknown tileType", _worldTileInfo);
            drawEmpty(x, y);
    }
}

void UIWorldBuilding::drawPicture(const std::string& path) {
    _picturePath = path;
    addChild(_services.textures.createSprite(path));
}

// The picture depends on the coordinates alone, so a redrawn tile looks the same. For x = 3 and y
// = 5 the sum is 297 + 385 = 682, the remainder by 6 is 4, and empty5.png is shown. A negative sum
// could give a number below 1.
void UIWorldBuilding::drawEmpty(int64_t x, int64_t y) {
    drawPicture(picture("images/map/empty%d.png", (x * 99 + y * 77) % 6 + 1));
}

// The picture is chosen in three steps: the design row's icon, then the picture numbered by
// resType, then the empty ground. The last step returns before any label or effect is made.
void UIWorldBuilding::drawResource() {
    const int64_t resType = _worldTileInfo["resType"].asInt();
    const int64_t level = _worldTileInfo["resLv"].asInt();
    game::ConfigRow row =
        _services.configData.getConfigById("ResourcePointConfig", _worldTileInfo["resPointId"]);
    // The entry serves two purposes: it proves that resType is a known kind, and it supplies the
    // name and position of the high-level effect. A point with a design row but no entry here is
    // drawn without the effect.
    const auto* effect = game::GlobalConfig::find(game::GlobalConfig::worldMapEffects,
                                                  static_cast<int>(resType));
    if (row) {
        drawPicture(picture("images/map/res%d.png", row.getInt("icon")));
    } else if (effect) {  // the kinds 1 to 5 have a picture of their own
        _faults.note("a resPointId without a row", _worldTileInfo);
        drawPicture(picture("images/map/res%d.png", resType));
    } else {
        _faults.note("a resource point of no known kind", _worldTileInfo);
        drawEmpty(_worldTileInfo["x"].asInt(), _worldTileInfo["y"].asInt());
        return;
    }
    if (effect && level >= LEVEL_EFFECT_FROM && !_moveClip) {
        _effectName = std::string(effect->effectName);
        _moveClip = UICCBLayer::create(_services.files, _effectName, this);
        _moveClip->setPosition(effect->pos.x, effect->pos.y);
    }
    const Vec2 at = game::GlobalConfig::WorldResTitlePos;
    _resTxtBg = _services.textures.createSprite("images/map/Bg_resLvBg.png");
    _resTxtBg->setPosition(at);
    addChild(_resTxtBg);
    _resTxt = addText(std::to_string(level), at);
    if (isOwnLegion()) {
        drawLegionBadge(_legionBg, *_resTxtBg, 70, at.y);
    } else {
        removeChildByName("legionBg");
    }
}

// The name bar is centred on x = 0 and only the height comes from the config. The level and the
// badge are placed from the bar's left edge: with a bar 120 wide, the level sits at -70 and the
// badge at -120.
void UIWorldBuilding::drawBuilding() {
    const Value info = _worldTileInfo["buildingInfo"];
    drawPicture(picture("images/map/building%d.png", info["buildIcon"].asInt()));
    const double y = game::GlobalConfig::WorldPlayerTitlePos.y;
    _buildTxtBg = _services.textures.createSprite("images/map/Bg_playerName.png");
    _buildTxtBg->setPosition({0, y});
    addChild(_buildTxtBg, 1);
    const double halfBg = _buildTxtBg->getContentSize().width / 2;
    _buildLevelTxt = addText(std::to_string(info["level"].asInt()), {-halfBg - 10, y}, 1);
    _buildNameTxt = addText(info["name"].asText(), {20, y}, 1);
    if (isOwnLegion()) drawLegionBadge(_buildLegionBg, *_buildTxtBg, 60, y);
    // The shield stays at z 0 while the bar, the labels and the badge use z 1, so it does not
    // cover them. The name "defence" guards against adding a second one.
    if (info["protect"].asInt() == 1 && !getChildByName("defence")) {
        _shield = std::make_unique<UIMovieClip>("rpg-the-energy-shield");
        _shield->setParent(this);
        _shield->setName("defence");
        _shield->setLocalZOrder(0);
        _shield->setPosition(0, SHIELD_RISE);
        _shield->play(true);
    }
}

// Stores the new sprite in the caller's member, so that the matching scale setter can reach it.
// The shift counts leftwards from the background's left edge: a width of 100 and a shift of 70
// give x = -120.
void UIWorldBuilding::drawLegionBadge(engine::RefPtr<engine::Sprite>& badge,
                                      const engine::Sprite& background, double shift, double y) {
    badge = _services.textures.createSprite("images/common/legion.png");
    badge->setPosition({-background.getContentSize().width / 2 - shift, y});
    addChild(badge, 1, "legionBg");
}

// Legions are matched by name. The empty check keeps a player without a legion from matching tiles
// that have none either.
bool UIWorldBuilding::isOwnLegion() const {
    const std::string legion = _worldTileInfo["legionName"].asText();
    auto* role = _mapPanel.proxy<game::RoleAccess>();
    return role && !legion.empty() && legion == role->getLegionName();
}

// The measured title drives the layout: its background, the flag at its left end and the countdown
// below all derive from that size. A camp without a design row still gets a title, with level 0
// and no name.
void UIWorldBuilding::drawBandit() {
    _banditEffect = UICCBLayer::create(_services.files, "rgb-diyin-qibing", this);
    game::ConfigRow row =
        _services.configData.getConfigById("PanditMonsterConfig", _banditDungeon["eventId"]);
    _banditPanel = engine::Node::create();
    _banditPanel->setPosition(game::GlobalConfig::WorldPlayerTitlePos);
    addChild(_banditPanel, 1);
    const std::string title =
        framework::formatPrintf(textWord(318), {Value(row ? row.getInt("lv") : 0),
                                                Value(row ? row.getText("name") : "")})
            .value_or("");
    _banditTitle = engine::Text::create(title, {}, FONT_SIZE);
    _banditTitle->setTextColor({framework::ColorUtils::wordRedColor, 255});
    const engine::Size titleSize = _banditTitle->getMeasuredSize();
    auto titleBg = _services.textures.createScale9Sprite("images/map/Bg_resLvBg.png", BANDIT_CAP_INSETS);
    if (titleBg) {
        titleBg->setPreferredSize({titleSize.width + 4, titleSize.height + 4});
        _banditPanel->addChild(titleBg);
    }
    _banditPanel->addChild(_banditTitle);
    auto flag = _services.textures.createSprite("images/map/banditFlag.png");
    // Anchored at the middle of its right edge, so the flag extends leftwards from the title: for
    // a title 100 wide, its right edge is at -50.
    flag->setAnchorPoint({1, 0.5});
    flag->setPosition({-titleSize.width / 2, 0});
    _banditPanel->addChild(flag);

    _countNode = engine::Node::create();
    _countNode->setPosition({0, -titleSize.height - 2});
    _countNode->setVisible(false);
    _banditPanel->addChild(_countNode);
    _countBg = _services.textures.createScale9Sprite("images/map/Bg_resLvBg.png", BANDIT_CAP_INSETS);
    if (_countBg) _countNode->addChild(_countBg);
    _clock = _services.textures.createSprite("images/gui/Clock.png");
    _countNode->addChild(_clock);
    _countDownTxt = engine::Text::create("", {}, FONT_SIZE);
    _countDownTxt->setTextColor({framework::ColorUtils::wordGreenColor, 255});
    _countNode->addChild(_countDownTxt);
    // Has to run before the clock is placed, because the clock's position uses the width of the
    // text set here. Later ticks leave the clock where it is.
    updateDungeonRestTime();
    _clock->setPosition({-_countDownTxt->getMeasuredSize().width / 2 - 10, 0});
}

// drawBandit makes the first call; after that each run books the next through a one-shot timer
// while rest remains. Without a bandit store the rest counts as 0, so the camp is treated as
// ready.
void UIWorldBuilding::updateDungeonRestTime() {
    // onExit clears the label, which turns a later call into a no-op.
    if (!_countDownTxt) return;
    auto* bandits = _mapPanel.proxy<game::BanditDungeonAccess>();
    const int64_t rest = bandits ? bandits->getRemainRestTime(_banditDungeon["id"].asInt()) : 0;
    _countDownTxt->setString(
        framework::formatPrintf(
            textWord(319),
            {Value(framework::TimeUtils::getStandardFormatTimeString4(static_cast<double>(rest)))})
            .value_or(""));
    _countNode->setVisible(true);
    const engine::Size size = _countDownTxt->getMeasuredSize();
    if (_countBg) _countBg->setPreferredSize({size.width + 4, size.height + 4});
    // onClickEvent reads this flag, so a tap switches from the rest message to the battle on the
    // update that finds no rest left. That update hides the countdown and books no further timer.
    _isBanditRest = rest > 0;
    if (_isBanditRest) {
        _services.timers.addOnce(
            1000, engine::Callback::of<&UIWorldBuilding::updateDungeonRestTime>(this), this);
    } else {
        _countNode->setVisible(false);
    }
}

engine::RefPtr<engine::Text> UIWorldBuilding::addText(const std::string& text, const Vec2& at, int z) {
    auto label = engine::Text::create(text, {}, FONT_SIZE);
    label->setPosition(at);
    addChild(label, z);
    return label;
}

// Labels the tile never drew are null and skipped, so the setter may be called on a node of any
// kind. The casts give the list one common pointer type.
void UIWorldBuilding::setResTxtScale(double s) {
    for (engine::Node* node : {static_cast<engine::Node*>(_resTxtBg.get()),
                               static_cast<engine::Node*>(_resTxt.get()),
                               static_cast<engine::Node*>(_legionBg.get())})
        if (node) node->setScale(s);
}

// Also covers camps: scaling the panel takes the title, flag and countdown along as its children.
// The shield keeps its size.
void UIWorldBuilding::setBuildTxtScale(double s) {
    for (engine::Node* node : {static_cast<engine::Node*>(_buildTxtBg.get()),
                               static_cast<engine::Node*>(_buildLevelTxt.get()),
                               static_cast<engine::Node*>(_buildNameTxt.get()),
                               static_cast<engine::Node*>(_buildLegionBg.get()),
                               _banditPanel.get()})
        if (node) node->setScale(s);
}

void UIWorldBuilding::runAllChildAction(const engine::RefPtr<engine::Action>& action) {
    for (const auto& child : getChildren()) child->runAction(action->clone());
}

// A camp takes precedence over the tileType, as in renderTile. Otherwise the recorded type
// decides, not the picture drawn, and an unknown type ignores the tap.
void UIWorldBuilding::onClickEvent() {
    const int64_t x = _worldTileInfo["x"].asInt(), y = _worldTileInfo["y"].asInt();
    engine::logInfo("world tile tapped " + std::to_string(x) + "," + std::to_string(y));
    if (!_banditDungeon.isNull()) {
        if (_isBanditRest) {
            _mapPanel.showSysMessage(textWord(351));
        } else {
            _mapPanel.onBanditDungeonBattleTouch(_banditDungeon);
        }
        return;
    }
    switch (_tileType) {
        case game::WorldTileType::Building:
            _mapPanel.onWatchPlayerInfoTouch(_worldTileInfo);
            break;
        case game::WorldTileType::Resource:
            _mapPanel.onWatchResourceTouch(_worldTileInfo);
            break;
        case game::WorldTileType::Empty:
            _mapPanel.onEmptyTileTouch(_worldTileInfo);
            break;
        default:
            break;
    }
}

// The timer is removed with the same callback and owner it was booked with, so no tick stays
// booked for a node that has left the scene. The base class runs its own exit last.
void UIWorldBuilding::onExit() {
    _services.timers.remove(engine::Callback::of<&UIWorldBuilding::updateDungeonRestTime>(this), this);
    _countDownTxt = nullptr;
    UIMapNodeExtend::onExit();
}

}  // namespace component
