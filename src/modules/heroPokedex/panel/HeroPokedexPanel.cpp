/*
 * Lists the rows of HeroConfig, leaving out one type, and shows the selected hero's details above
 * the list. initPanel collects the rows once into _rows; the list items, the touch handler and
 * showHero then address them by a position counted from 1. _selected holds that position and
 * _framedRow the widget carrying the selection frame, so a tap can move the frame without drawing
 * the list again.
 */
#include "modules/heroPokedex/panel/HeroPokedexPanel.h"

#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "modules/heroPokedex/view/HeroPokedexView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* LIST = "bttomPanel/ListView_22";
constexpr int EXP_CARD_TYPE = 1;

// A quality that has no colour falls back to opaque white.
engine::Color4B qualityColour(int64_t color) {
    auto colour = framework::ColorUtils::getColorByQuality(static_cast<int>(color));
    return engine::Color4B(colour ? *colour : engine::Color3B(255, 255, 255), 255);
}

void paint(engine::Text* text, const ConfigRow& row) {
    if (text) text->setTextColor(qualityColour(row.getInt("color")));
}

}  // namespace

void HeroPokedexPanel::finalize() {
    // The icons and the particle effect are finalized while the panel they were attached to still
    // stands, before the base is torn down.
    _icons.finalize();
    if (_sparks) _sparks->finalize();
    _sparks.reset();
    BasicPanel::finalize();
}

void HeroPokedexPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    if (Services* services = getView().services()) {
        for (const ConfigRow& row : services->configData().getConfigDataBySortId("HeroConfig")) {
            // Leaving rows out means that a position in _rows is not a position in the table: if
            // the second of three rows is of this type, position 2 is the table's third row.
            if (row.getInt("type") != EXP_CARD_TYPE) _rows.push_back(row);
        }
    }
    framework::NodeUtils::adaptiveTopPanel(child("topPanel"));
    if (engine::Node* root = getPanelRoot()) {
        _sparks = std::make_unique<component::UIParticle>(root, SPARKS);
        const engine::Director* director = engine::Director::current();
        const engine::Vec2 origin = director ? director->getVisibleOrigin() : engine::Vec2{};
        // Without a director a size of 640 by 960 stands in, which adds 320 and 480 to the origin
        // to centre the sparks.
        const engine::Size size = director ? director->getVisibleSize() : engine::Size{640, 960};
        _sparks->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
        if (engine::Node* sparks = _sparks->getRootNode()) sparks->setLocalZOrder(SPARKS_Z_ORDER);
    }
}

void HeroPokedexPanel::onClosePanelHandler() { static_cast<HeroPokedexView&>(getView()).hideModuleHandler(); }

void HeroPokedexPanel::onShowHandler(const Value& /*data*/) {
    // The details are filled on the first show only. Later shows keep the selection, whose texts
    // and portrait are still on the widgets, and redraw just the list.
    if (!_shownBefore) {
        _shownBefore = true;
        showHero(_selected);
    }
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>(LIST);
    if (!game || !list) return;
    Value ids = Value::list();
    // The ids go in the order of _rows, because renderItem finds its row by the item's index and
    // not by the id.
    for (const ConfigRow& row : _rows) ids.push(row.key());
    component::ComponentUtils::renderListView(game->uiServices(), list, ids, Value(),
                                              take<&HeroPokedexPanel::renderItem>());
}

void HeroPokedexPanel::renderItem(const Value& args) {
    GC_PANEL_GUARD();
    auto* item = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    // The list counts from 0 and the panel from 1: the first item gets index 1 and reads _rows[0].
    const int index = static_cast<int>(args.at(3).asInt()) + 1;
    if (!item || !game || index > static_cast<int>(_rows.size())) return;
    const ConfigRow& row = _rows[index - 1];
    setText(item, "nameLab", row.getText("name"));
    paint(child<engine::Text>(item, "nameLab"), row);
    component::UIIconOptions options;
    options.showCount = false;
    engine::Widget* holder = child(item, "iconImg");
    if (component::UIIcon* icon = _icons.show(
            game->uiServices(), item, holder,
            Value::map({{"power", GamePowerConfig::Hero}, {"typeid", row.key()}, {"num", 1}}), options)) {
        // The position is relative to the holder, so a holder of 80 by 80 has its icon at 40, 40.
        icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    }
    if (auto* touch = child(item, "Panel_22")) {
        // The handler receives only the touched node, so that node carries its row's position and
        // widget. Both are set again at each draw, which keeps them right when a widget is reused
        // for another row.
        touch->setProperty("index", Value(index));
        touch->setProperty("row", Value(item));
        addTouchEventListener(touch, take<&HeroPokedexPanel::onRowTouch>());
    }
    // A pooled widget drawn for another row must not keep the frame.
    if (index == _selected) {
        _framedRow = engine::WeakRef<engine::Widget>(item);
        setFrame(item, true);
    } else {
        setFrame(item, false);
    }
}

void HeroPokedexPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    auto* item = dynamic_cast<engine::Widget*>(sender->getProperty("row").asObject());
    // The old frame comes off before the new one goes on. In the opposite order, tapping the row
    // already selected would leave it without a frame. The weak reference may have nothing to
    // give, hence the check.
    if (engine::Widget* framed = _framedRow.get()) setFrame(framed, false);
    _selected = static_cast<int>(sender->getProperty("index").asInt());
    _framedRow = engine::WeakRef<engine::Widget>(item);
    if (item) setFrame(item, true);
    showHero(_selected);
}

// The frame is a child of the row's icon, found by its name, so the icon itself records whether it
// is framed. Asking for the state already in place changes nothing, and repeated draws cannot
// stack frames.
void HeroPokedexPanel::setFrame(engine::Widget* row, bool on) {
    GC_PANEL_GUARD();
    engine::Node* icon = child(row, "iconImg");
    Game* game = gameOf(getView().getState());
    if (!icon || !game) return;
    engine::Node* frame = icon->getChildByName(FRAME_NAME);
    if (!on) {
        if (frame) icon->removeChild(frame);
        return;
    }
    if (frame) return;
    engine::RefPtr<engine::ImageView> image = game->uiServices().textures.createImageView(SELECT_FRAME);
    image->setName(FRAME_NAME);
    const engine::Size size = icon->getContentSize();
    image->setPosition(size.width / 2, size.height / 2);
    icon->addChild(image);
}

void HeroPokedexPanel::showHero(int index) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    // Positions outside 1 to the number of rows are ignored, which also covers an empty list on
    // the first show.
    if (!game || index < 1 || index > static_cast<int>(_rows.size())) return;
    const ConfigRow& row = _rows[index - 1];
    setText("topPanel/nameLab", row.getText("name"));
    paint(child<engine::Text>("topPanel/nameLab"), row);
    if (auto* portrait = child<engine::ImageView>("middlePanel/Image_6")) {
        // The row's key serves as the hero id for the portrait.
        game->uiServices().textures.updateImageView(
            portrait, component::ComponentUtils::getHeroPortraitUrl(game->services().files(), row.key().asInt()));
    }
    // The order matters: "lead" goes to lab1, "brave" to lab2 and "sta" to lab3, each painted in
    // the hero's quality colour like the name.
    const char* columns[] = {"lead", "brave", "sta"};
    for (int i = 0; i < 3; ++i) {
        const std::string path = "middlePanel/lab" + std::to_string(i + 1);
        setText(path, std::to_string(row.getInt(columns[i])));
        paint(child<engine::Text>(path), row);
    }
}

std::vector<int64_t> HeroPokedexPanel::getListedIds() {
    GC_PANEL_GUARD({});
    std::vector<int64_t> ids;
    // The ids come out in list order, so the id at place 0 belongs to selected index 1.
    for (const ConfigRow& row : _rows) ids.push_back(row.key().asInt());
    return ids;
}

int HeroPokedexPanel::getSelectedIndex() {
    GC_PANEL_GUARD(0);
    return _selected;
}

}  // namespace game
