/*
 * Shows hero records as list rows whose controls depend on the mode, and turns touches on them
 * into requests, module openings or a choice of material. updateView is the one way in for new
 * data: it resets the choice, works out which heroes were held back, sorts the records through the
 * hero store and has renderRow fill each list item. Every row control carries its record in the
 * "hero" property, which the touch handlers read back. A hero update from the store runs
 * updateData, which rebuilds the list through updateView. _choice, _chooseCount and the ticks on
 * the boxes must change together.
 */
#include "component/hero/UIHeroPanel.h"

#include <algorithm>
#include <optional>

#include "component/ComponentUtils.h"
#include "component/UIIcon.h"
#include "component/UiServices.h"
#include "component/hero/HeroLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/PlainText.h"
#include "game/const/ModuleConfig.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/HeroProxy.h"
#include "game/proxy/LotteryProxy.h"

namespace component {

using engine::Value;
using engine::Widget;
using framework::BasicPanel;

namespace {

// An id without a word gives an empty text.
std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }

engine::Color4B opaque(const engine::Color3B& c) { return {c.r, c.g, c.b, 255}; }

// Hero records whatever they come in, a list or a map, as a map by heroDbId.
Value byHeroDbId(const Value& heroes) {
    // A map is taken to be keyed by heroDbId already and is returned as it is; in a list with a
    // repeated id the later record wins.
    if (heroes.isMap()) return heroes;
    Value map = Value::map();
    for (const Value& hero : heroes.items()) map.set(hero["heroDbId"].asText(), hero);
    return map;
}

void colour(Widget* label, const engine::Color3B& c) {
    // The cast gives null for a missing label as well as for a widget of another type, so callers
    // can pass the result of a lookup directly.
    if (auto* text = dynamic_cast<engine::Text*>(label)) text->setTextColor(opaque(c));
}

}  // namespace

UIHeroPanel::UIHeroPanel(BasicPanel& host, UiServices& services, const Value& heroes, int mode,
                         const Value& extra)
    : Ref("UIHeroPanel"), _host(host), _services(services), _skin(services.layouts, LAYOUT) {
    // Without a layout root nothing is wired or subscribed, and updateView returns at once for the
    // same reason.
    if (!_skin.root) return;
    _skin.root->setLocalZOrder(Z_ORDER);
    host.addChild(_skin.root);
    // The host's hero icons open their tips; the card belongs to other screens.
    host.enableTouch = Value(true);
    if (Widget* bottom = getBottomPanel()) bottom->setLocalZOrder(1);
    const auto wire = [this](const char* path, engine::Callback callback) {
        if (Widget* widget = _skin.getChildByName(path))
            _services.utils.addTouchEventListener(widget, callback);
    };
    wire("bottomPanel/sureBtn", engine::Callback::of<&UIHeroPanel::onSureTouch>(this));
    wire("bottomPanel/buyBtn", engine::Callback::of<&UIHeroPanel::onBuyTouch>(this));
    wire("bottomPanel/zrBtn", engine::Callback::of<&UIHeroPanel::onZrTouch>(this));
    // The callback is kept in a field because destory must hand the same one back to unsubscribe.
    _onHeroUpdate = engine::Callback::of<&UIHeroPanel::updateData>(this);
    if (game::HeroProxy* store = this->heroes())
        store->addEventListener(game::AppEvent::PROXY_HERO_UPDATE_INFO, _onHeroUpdate);
    updateView(heroes, mode, extra);
}

UIHeroPanel::~UIHeroPanel() { destory(); }

// Runs from the destructor too, so it must bear a second call: the emptied callback prevents a
// second removal and the cleared maps leave nothing to finalize. Unsubscribing comes first, so
// that no hero update reaches a list whose widgets are gone.
void UIHeroPanel::destory() {
    if (game::HeroProxy* store = heroes(); store && _onHeroUpdate)
        store->removeEventListener(game::AppEvent::PROXY_HERO_UPDATE_INFO, _onHeroUpdate);
    _onHeroUpdate = engine::Callback();
    for (auto& [item, icon] : _icons) icon->finalize();
    _icons.clear();
    // These are plain pointers to the list's items and must not be kept once the skin is
    // finalized.
    _rowItems.clear();
    _skin.finalize();
}

game::HeroProxy* UIHeroPanel::heroes() const { return _host.proxy<game::HeroProxy>(); }

Widget* UIHeroPanel::getRootNode() const { return _skin.root.get(); }
engine::ListView* UIHeroPanel::getListView() const {
    // The skin's lookup is not const, hence the cast in this getter and the two after it; the
    // lookup runs anew at each call and gives null when the layout lacks the part.
    return dynamic_cast<engine::ListView*>(const_cast<UISkin&>(_skin).getChildByName("listView"));
}
Widget* UIHeroPanel::getBottomPanel() const {
    return const_cast<UISkin&>(_skin).getChildByName("bottomPanel");
}
Widget* UIHeroPanel::getBgImg() const { return const_cast<UISkin&>(_skin).getChildByName("bgImg"); }

bool UIHeroPanel::isShown() const { return _skin.root && _skin.isVisible(); }

void UIHeroPanel::hide() { _skin.setVisible(false); }

// Starts from a clean state on every call, so ticks made before a refresh are lost, and a hidden
// list becomes visible again.
void UIHeroPanel::updateView(const Value& heroes, int mode, const Value& extra) {
    if (!_skin.root) return;
    _skin.setVisible(true);
    _mode = mode;
    _extra = extra;
    _choice = Value::map();
    _chooseCount = 0;
    _heldBack.clear();
    if (game::HeroProxy* store = this->heroes()) {
        const Value given = byHeroDbId(heroes);
        // Notes which of the store's heroes the caller did not pass. With 7, 8 and 9 in the store
        // and 7 and 9 given, _heldBack becomes {8}, and updateData will go on leaving 8 out.
        for (const auto& [id, hero] : store->getAllHeroData().entries()) {
            if (!given.has(id)) _heldBack.insert(id);
        }
    }
    drawBottom();
    _rows = sortRows(heroes);
    // Cleared before the rows are drawn, because a shorter list would otherwise leave entries for
    // rows that no longer exist. _icons stays, since it is keyed by item and lets a reused item
    // keep its icon.
    _rowItems.clear();
    if (engine::ListView* list = getListView()) {
        ComponentUtils::renderListView(_services, list, _rows, Value(),
                                       engine::Callback::of<&UIHeroPanel::renderRow>(this));
    }
}

void UIHeroPanel::updateData() {
    game::HeroProxy* store = heroes();
    // A hidden list ignores updates; the host passes fresh records when it opens the list again.
    if (!isShown() || !store) return;
    Value fresh = Value::map();
    for (const auto& [id, hero] : store->getAllHeroData().clone().entries()) {
        // Filtering by the ids left out, and not by the ids shown, lets a hero gained while the
        // list is open appear in it.
        if (!_heldBack.count(id)) fresh.set(id, hero);
    }
    // updateView recomputes _heldBack from the store's present heroes, so the set is copied first
    // and put back afterwards. That way an id that is missing from the store for the moment stays
    // held back if it returns.
    const std::set<std::string> heldBack = _heldBack;
    updateView(fresh, _mode, _extra);
    _heldBack = heldBack;
}

void UIHeroPanel::drawBottom() {
    Widget* bottom = getBottomPanel();
    if (!bottom) return;
    bottom->setVisible(_mode != Battle);
    // The two buttons belong to training and the other children to material mode; Image_26 is left
    // as the layout has it. In battle mode the whole panel is hidden, so the children's state does
    // not show.
    for (const auto& child : bottom->getChildren()) {
        const std::string& name = child->getName();
        if (name == "buyBtn" || name == "zrBtn") {
            child->setVisible(_mode == Train);
        } else if (name != "Image_26") {
            child->setVisible(_mode == Material);
        }
    }
    if (_mode == Material) {
        // Zero matches the choice that updateView has just emptied; chooseMaterial updates this
        // label from then on.
        BasicPanel::setText(bottom, "expLab", "0");
        BasicPanel::setText(bottom, "lvLab", framework::plainNumberText(_extra));
    }
}

Value UIHeroPanel::sortRows(const Value& heroes) const {
    game::HeroProxy* store = this->heroes();
    // The second argument asks the store for material rows; without a store the list is simply
    // empty.
    return store ? store->getListRows(byHeroDbId(heroes), _mode == Material) : Value::list();
}

// Called by the list renderer with the item at index 1, the record at 2 and the row counted from 0
// at 3. An item may have been drawn before, perhaps in another mode, so everything that depends on
// the mode is set both ways.
void UIHeroPanel::renderRow(const Value& args) {
    auto* item = dynamic_cast<Widget*>(args.at(1).asObject());
    if (!item) return;
    const Value hero = args.at(2);
    // Rows are counted from 1 everywhere else in this class, including the published button names.
    const int row = static_cast<int>(args.at(3).asInt()) + 1;
    _rowItems[row] = item;
    const game::ConfigRow type = _services.configData.getConfigById("HeroConfig", hero["heroId"]);
    const int64_t position = hero["heroPosition"].asInt();

    BasicPanel::setText(item, "lvLab", "Lv." + framework::plainNumberText(hero["heroLv"]));
    if (Widget* holder = BasicPanel::child(item, "iconPanel")) {
        // The lookup creates an empty entry for an item seen for the first time; the reference
        // then stores the new icon in the map. A later draw of the same item only updates that
        // icon instead of stacking a second one on it.
        engine::RefPtr<UIIcon>& icon = _icons[item];
        const Value record = HeroLook::iconRecord(hero["heroId"].asInt());
        if (!icon) {
            UIIconOptions options;
            options.showCount = false;
            // Gives the icon its host panel, the one the constructor marked for tips.
            options.panel = &_host;
            icon = engine::make<UIIcon>(_services, holder, record, options);
            const engine::Size size = holder->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
        } else {
            icon->updateData(record);
        }
    }
    BasicPanel::setText(item, "nameLab", type.getText("name"));
    const engine::Color3B quality = HeroLook::nameColour(type.getInt("color"));
    colour(BasicPanel::child(item, "nameLab"), quality);
    std::vector<engine::ImageView*> stars;
    for (int i = 1; i <= HeroLook::STAR_FRAMES; ++i)
        stars.push_back(
            BasicPanel::child<engine::ImageView>(item, "starPanel/star" + std::to_string(i)));
    HeroLook::drawStars(_services, stars, hero["heroStar"].asInt(), type.getInt("starmax"),
                        STAR_LENGTH);
    for (const char* rating : {"lead", "brave", "sta"}) {
        const std::string label = std::string(rating) + "Lab";
        BasicPanel::setText(item, label, framework::plainNumberText(type[rating]));
        colour(BasicPanel::child(item, label), quality);
    }

    const bool material = _mode == Material;
    if (Widget* box = BasicPanel::child(item, "materialPanel")) box->setVisible(material);
    if (Widget* state = BasicPanel::child(item, "stateImg")) state->setVisible(!material);
    if (Widget* button = BasicPanel::child(item, "rowBtn")) button->setVisible(!material);
    if (material) {
        BasicPanel::setText(item, "materialPanel/expLab",
                            std::to_string(heroes() ? heroes()->getEatenExp(hero) : 0));
        if (auto* box = BasicPanel::child<engine::CheckBox>(item, "materialPanel/checkBox")) {
            // updateView has emptied the choice, so a reused box must not keep its old tick.
            box->setSelected(false);
            box->setProperty("hero", hero);
            // The listener is stored in the box, which could outlive this list, so it holds only a
            // weak reference.
            engine::WeakRef<UIHeroPanel> self(this);
            box->addEventListener([self](engine::CheckBox* sender, engine::CheckBoxEventType type) {
                // The box has toggled already: it was ticked when it is now unticked.
                if (UIHeroPanel* list = self.get())
                    list->chooseMaterial(sender->getProperty("hero"),
                                         type == engine::CheckBoxEventType::Unselected);
            });
        }
        // The state picture and the row button are hidden in material mode and need no filling.
        return;
    }
    if (auto* state = BasicPanel::child<engine::ImageView>(item, "stateImg")) {
        // A hero on position 3 shows images/component/hero_3.png; position 0 means not placed.
        _services.textures.updateImageView(
            state, position > 0 ? "images/component/hero_" + std::to_string(position) + ".png"
                                : std::string(NOT_BATTLE));
    }
    if (auto* button = BasicPanel::child<engine::Button>(item, "rowBtn")) {
        // Only battle mode offers to take a hero off; in training a placed hero keeps the training
        // text and the A pictures.
        const bool takeOff = _mode == Battle && position > 0;
        button->setTitleText(word(_mode == Train ? TRAIN_TEXT
                                  : takeOff      ? TAKE_OFF_TEXT
                                                 : PUT_ON_TEXT));
        button->setTitleColor({255, 255, 255});
        _services.textures.updateButtonNormal(button, takeOff ? BTN_B_NORMAL : BTN_A_NORMAL);
        _services.textures.updateButtonPressed(button, takeOff ? BTN_B_PRESSE : BTN_A_PRESSE);
        // Replaced on every draw, so a touch acts on the record the row shows now.
        button->setProperty("hero", hero);
        _services.utils.addTouchEventListener(button,
                                              engine::Callback::of<&UIHeroPanel::onRowTouch>(this));
        _host.storeWidget("trainBtn" + std::to_string(row), button);
    }
}

Widget* UIHeroPanel::rowButton(int row) const {
    auto it = _rowItems.find(row);
    return it == _rowItems.end() ? nullptr : BasicPanel::child(it->second, "rowBtn");
}

Widget* UIHeroPanel::rowCheckBox(int row) const {
    auto it = _rowItems.find(row);
    return it == _rowItems.end() ? nullptr
                                 : BasicPanel::child(it->second, "materialPanel/checkBox");
}

// Training opens the module with the row's record. Battle only sends a request and leaves the rows
// alone; they change when the store reports a hero update.
void UIHeroPanel::onRowTouch(const Value& touch) {
    auto* button = dynamic_cast<Widget*>(touch["sender"].asObject());
    game::HeroProxy* store = heroes();
    if (!button || !store) return;
    const Value hero = button->getProperty("hero");
    if (_mode == Train) {
        openModule(game::ModuleName::HeroTrainModule, hero);
        return;
    }
    if (_mode != Battle) return;
    auto* host = dynamic_cast<HeroListHost*>(&_host);
    const int64_t position = hero["heroPosition"].asInt();
    // Position 0 takes a hero off. A hero on position 3 therefore sends 0, and an unplaced one
    // sends the host's current position, or 1 when the host is no HeroListHost. The request's
    // heroId field carries the heroDbId, not the config id.
    store->onTriggerNet300000Req(
        Value::map({{"position", position > 0 ? int64_t{0} : int64_t{host ? host->getCurPos() : 1}},
                    {"heroId", hero["heroDbId"]}}));
}

// Handles one toggle in three ways: untick, refusal by the store, or tick. The box has already
// changed by itself, so each way sets it explicitly to the state that matches _choice.
void UIHeroPanel::chooseMaterial(const Value& record, bool wasTicked) {
    game::HeroProxy* store = heroes();
    const std::string id = record["heroDbId"].asText();
    const auto setTicked = [this, &record](bool on) {
        // The caller passes a record and not a box, so the box is found by comparing heroDbId over
        // the drawn rows.
        for (const auto& [row, item] : _rowItems) {
            auto* box = BasicPanel::child<engine::CheckBox>(item, "materialPanel/checkBox");
            if (box && box->getProperty("hero")["heroDbId"].asText() == record["heroDbId"].asText())
                box->setSelected(on);
        }
    };
    if (wasTicked) {
        setTicked(false);
        _chooseCount = std::max(0, _chooseCount - 1);
        _choice.erase(id);
    } else if (const std::optional<std::string> refusal =
                   store ? store->getChooseRefusal(record, _chooseCount) : std::nullopt) {
        setTicked(false);
        _host.showSysMessage(*refusal);
        // The choice did not change, so the experience total stays as it is.
        return;
    } else {
        setTicked(true);
        _choice.set(id, record);
        ++_chooseCount;
    }
    if (Widget* bottom = getBottomPanel())
        BasicPanel::setText(bottom, "expLab", std::to_string(eatenExpOfChoice()));
}

int64_t UIHeroPanel::eatenExpOfChoice() const {
    game::HeroProxy* store = heroes();
    int64_t total = 0;
    // Added up afresh from the choice each time, so the total cannot drift from the ticked heroes.
    for (const auto& [key, hero] : _choice.entries()) total += store ? store->getEatenExp(hero) : 0;
    return total;
}

void UIHeroPanel::onSureTouch() {
    // The choice goes out before the list hides; it stays in place until the next updateView
    // empties it.
    if (game::HeroProxy* store = heroes()) store->sendChosenMaterial(_choice);
    hide();
}

void UIHeroPanel::onBuyTouch() {
    auto* lottery = _host.proxy<game::LotteryProxy>();
    // While the hero lottery is locked, or without its proxy, the touch does nothing.
    if (lottery && lottery->isUnlockHeroLottery())
        openModule(game::ModuleName::TreasureModule, Value(true));
}

void UIHeroPanel::onZrTouch() { openModule(game::ModuleName::HeroModule, Value(true)); }

// The panel does not open modules itself: it sends an application event through the hero store, so
// without a store nothing happens.
void UIHeroPanel::openModule(std::string_view moduleName, const Value& extraMsg) {
    if (game::HeroProxy* store = heroes())
        store->sendAppEvent(
            game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
            Value::map({{"moduleName", std::string(moduleName)}, {"extraMsg", extraMsg}}));
}

}  // namespace component
