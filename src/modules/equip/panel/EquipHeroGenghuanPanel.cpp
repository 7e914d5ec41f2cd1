/*
 * Shows the generals from the storehouse as cards, lets one be picked and asks for it to take over
 * a troop position. onShowHandler notes the position and renders the list, renderRow ties a
 * general to each used card, onCardTouch makes that general the choice in _info, and onChangeTouch
 * sends it with _pos. The choice is dropped at each show and after each press of the change
 * button, so a request needs a fresh touch on a card.
 */
#include "modules/equip/panel/EquipHeroGenghuanPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equip/event/EquipEvent.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* ROLE_SPRITE = "roleSpr";
constexpr const char* ROLE_PICTURE = "images/equip/wjsmall.png";

}  // namespace

void EquipHeroGenghuanPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE, true);
    _listView = child<engine::ListView>("mainPanel/heroListView");
}

void EquipHeroGenghuanPanel::registerEvents() {
    addTouchEventListener(child("mainPanel/changeBtn"),
                          take<&EquipHeroGenghuanPanel::onChangeTouch>());
}

void EquipHeroGenghuanPanel::onShowHandler(const Value& data) {
    // A show without a number keeps the position of the previous one, so a refresh with empty data
    // does not lose it.
    if (data.isNumber()) _pos = static_cast<int>(data.asInt());
    _info = Value();
    // Forgotten together with the choice, because renderRow replaces the card sprites and the old
    // highlight goes with them.
    _oldRoleSpr = nullptr;
    auto* equips = proxy<EquipProxy>();
    Game* game = gameOf(getView().getState());
    if (!equips || !game || !_listView) return;
    component::ComponentUtils::renderListView(game->uiServices(), _listView,
                                              equips->getGeneralInfoByStoreHouse(), Value(),
                                              take<&EquipHeroGenghuanPanel::renderRow>());
}

void EquipHeroGenghuanPanel::onClosePanelHandler() {
    BasicPanel::onClosePanelHandler();
    hide();
}

int EquipHeroGenghuanPanel::getPos() {
    GC_PANEL_GUARD(0);
    return _pos;
}

Value EquipHeroGenghuanPanel::getChoice() {
    GC_PANEL_GUARD(Value());
    return _info;
}

void EquipHeroGenghuanPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value generals = args.at(2);
    ConfigDataManager& tables = game->services().configData();
    for (int i = 0; i < CARDS_IN_ROW; ++i) {
        auto* card = child<engine::ImageView>(row, "HeroCardImg" + std::to_string(i + 1));
        if (!card) continue;
        // A row may hold fewer generals than cards: with two generals, HeroCardImg1 and
        // HeroCardImg2 are shown and the others are hidden and left unfilled.
        const bool used = i < static_cast<int>(generals.size());
        card->setVisible(used);
        if (!used) continue;
        const Value general = generals.at(i);
        const ConfigRow config =
            tables.getInfoFindByOneKey("GeneralsConfig", "ID", general["generalId"]);
        // The colour number picks both pictures: 3 loads wujiangBg3.png for the card and tiao3.png
        // for the name strip.
        const std::string colour = std::to_string(config.getInt("color"));
        game->uiServices().textures.updateImageView(card, "images/equip/wujiangBg" + colour + ".png");
        game->uiServices().textures.updateImageView(child<engine::ImageView>(card, "lvAndNameImg"),
                                                    "images/equip/tiao" + colour + ".png");
        setText(card, "lvAndNameImg/nameLab", config.getText("name"));
        setText(card, "lvAndNameImg/lvLab", "Lv." + std::to_string(general["generalLevel"].asInt()));
        // A card rendered again still carries its earlier sprite; without the removal they would
        // pile up, and the lookup by name in onCardTouch could find an old one.
        if (engine::Node* old = card->getChildByName(ROLE_SPRITE)) old->removeFromParent();
        engine::RefPtr<engine::Sprite> sprite = game->uiServices().textures.createSprite(ROLE_PICTURE);
        sprite->setName(ROLE_SPRITE);
        sprite->setAnchorPoint({0, 0});
        card->addChild(sprite);
        // onCardTouch takes the choice from this property, so it must match the general drawn on
        // the card.
        card->setProperty("general", general);
        addTouchEventListener(card, take<&EquipHeroGenghuanPanel::onCardTouch>());
    }
}

void EquipHeroGenghuanPanel::onCardTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* card = dynamic_cast<Widget*>(touch["sender"].asObject());
    if (!card) return;
    _info = card->getProperty("general");
    auto* sprite = dynamic_cast<engine::Sprite*>(card->getChildByName(ROLE_SPRITE));
    framework::NodeUtils::renderBrightness(
        sprite, std::array<int, 4>{BRIGHT_FACTOR, BRIGHT_FACTOR, BRIGHT_FACTOR, BRIGHT_FACTOR});
    engine::Sprite* old = _oldRoleSpr.get();
    // Only a different sprite is set back to normal. Without that test, touching the chosen card
    // again would undo the brightness it was just given.
    if (old && old != sprite) framework::NodeUtils::renderBrightness(old);
    _oldRoleSpr = sprite;
}

void EquipHeroGenghuanPanel::onChangeTouch() {
    GC_PANEL_GUARD();
    // With nothing chosen the player gets a message and no request goes out. Otherwise a general
    // with generalId 101 chosen for position 3 is sent as {generalId 101, position 3}.
    if (_info.isNull()) {
        showSysMessage("选择需要出战的武将！");
    } else {
        dispatchEvent(EquipEvent::CHANGGE_HERO,
                      Value::map({{"generalId", _info["generalId"]}, {"position", _pos}}));
    }
    _info = Value();
}

}  // namespace game
