/*
 * Builds the cards once, at the first show, and from then on only moves them. A tap or a swipe
 * ends in updateView, which slides the cards, restacks them, records the new _current and asks
 * drawDetails for the texts above. drawDetails decides whether anything has to change and whether
 * to fade, and fillDetails writes the texts from the design table, the cached _generals and the
 * store's soul bonuses. Card indexes count from 1, while _cards is indexed from 0.
 */
#include "modules/equipImg/panel/EquipImgPanel.h"

#include <cmath>
#include <cstdio>

#include "engine/action/Actions.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equipImg/view/EquipImgView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* INFO = "topPanel/infoPanel";
constexpr const char* CAROUSEL = "bottomPanel";

std::string info(const std::string& name) { return std::string(INFO) + "/" + name; }

std::string bonusText(double percent) {
    // Hundredths of a per cent and soul bonuses of two decimals: four places
    // hold every sum, and the shortest form drops the zeros after them.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", percent);
    std::string text = buffer;
    // The format writes a decimal point, so the search stops there at the latest and whole tens
    // keep their zeros: "10.0000" becomes "10." and then "10", while "2.5000" becomes "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // A tiny negative sum is printed as "-0.0000" and would be left as "-0".
    if (text == "-0") text = "0";
    return "+" + text + "%";
}

}  // namespace

void EquipImgPanel::finalize() {
    // The panel's own references to the cards go before the base class tears down. With the list
    // empty, updateView and drawDetails turn away any index.
    _cards.clear();
    BasicPanel::finalize();
}

void EquipImgPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    framework::setShown(child(info("SkillLab")), false);
    framework::setShown(child(info("Label_22_0")), false);
    if (auto* carousel = child<engine::Layout>(CAROUSEL)) {
        carousel->setClippingEnabled(true);
        framework::NodeUtils::delayAdaptiveListView(carousel, framework::NodeUtils::Anchor(0.0),
                                                    framework::NodeUtils::Anchor(child("topPanel")));
    }
}

void EquipImgPanel::onShowHandler(const Value& /*data*/) {
    auto* equip = proxy<EquipProxy>();
    _generals = equip ? equip->getGeneralinfo() : Value::list();
    // The cards outlive a close, so a later show keeps the card that was in front and redraws it
    // with the generals read afresh.
    if (_cards.empty()) {
        buildCarousel();
    } else {
        updateView(_current, true);
    }
    _touchEnabled = true;
}

void EquipImgPanel::onClosePanelHandler() {
    _touchEnabled = false;
    static_cast<EquipImgView&>(getView()).hideModuleHandler();
}

void EquipImgPanel::buildCarousel() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    engine::Widget* carousel = child(CAROUSEL);
    // Leaving here keeps _cards empty, so the next show tries to build again.
    if (!services || !game || !carousel) return;
    const ConfigTable& table = services->configData().getConfigData("GeneralsConfig");
    const engine::Size size = carousel->getContentSize();
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto card = engine::make<ItemChild>(game->uiServices().textures, table.row(i));
        const int index = static_cast<int>(i) + 1;
        // The row is laid out with card 1 in front, which agrees with _current: it starts at 1,
        // and updateView refuses every index while there are no cards. Card 3 stands 280 to the
        // right of the middle, and the scales run 1.2, 1.1, 1, 1.
        card->getFrame()->setPosition(size.width / 2 + (index - 1) * CARD_GAP, size.height / 2);
        card->getFrame()->setScale(std::max(FRONT_SCALE - SCALE_STEP * (index - 1), 1.0));
        card->setCovered(index != _current);
        carousel->addChild(card->getFrame());
        for (engine::ImageView* touched : {card->getFrame(), card->getPortrait()}) {
            addTouchEventListener(touched, take<&EquipImgPanel::onCardTouch>());
            // The cards let the touch through so that a swipe that starts on one still reaches the
            // carousel's listener.
            touched->setSwallowTouches(false);
        }
        _cards.push_back(card);
    }
    placeOrder(_current);
    carousel->setSwallowTouches(false);
    // The carousel keeps this listener, so it holds the panel weakly and does nothing once the
    // panel is gone.
    engine::WeakRef<EquipImgPanel> self(this);
    carousel->addTouchEventListener([self](engine::Widget* sender, engine::TouchEventType type) {
        if (EquipImgPanel* panel = self.get()) panel->onSwipe(sender, type);
    });
    drawDetails(_current, false);
}

void EquipImgPanel::placeOrder(int index) {
    GC_PANEL_GUARD();
    const int count = static_cast<int>(_cards.size());
    for (int i = 1; i <= count; ++i) {
        // Cards nearer the front one cover those farther out. With five cards and the third in
        // front the orders are 1, 2, 6, 1, 0: rising up to it, falling after it, and count + 1
        // above them all.
        const int z = i < index ? i : i == index ? count + 1 : count - i;
        _cards[i - 1]->getFrame()->setLocalZOrder(z);
    }
}

void EquipImgPanel::updateView(int index, bool reread) {
    GC_PANEL_GUARD();
    // An index outside the cards changes nothing, neither the row nor _current.
    if (index < 1 || index > static_cast<int>(_cards.size())) return;
    if (reread) {
        auto* equip = proxy<EquipProxy>();
        _generals = equip ? equip->getGeneralinfo() : Value::list();
    }
    engine::Widget* carousel = child(CAROUSEL);
    if (!carousel) return;
    const engine::Size size = carousel->getContentSize();
    for (int i = 1; i <= static_cast<int>(_cards.size()); ++i) {
        ItemChild* card = _cards[i - 1].get();
        card->setCovered(i != index);
        engine::ImageView* frame = card->getFrame();
        // A slide still running would pull against the new one, so it is stopped and the card
        // moves on from where it is.
        frame->stopAllActions();
        frame->runAction(engine::Spawn::create(
            engine::MoveTo::create(SLIDE_SECONDS, {size.width / 2 + (i - index) * CARD_GAP, size.height / 2}),
            engine::ScaleTo::create(SLIDE_SECONDS, std::max(FRONT_SCALE - SCALE_STEP * std::abs(index - i), 1.0))));
    }
    placeOrder(index);
    _current = index;
    // A reread redraws the details even when the card is the same, since the general's level or
    // bonuses may have changed.
    drawDetails(index, reread);
}

void EquipImgPanel::onCardTouch(const Value& touch) {
    GC_PANEL_GUARD();
    // A finger that moved is the carousel's swipe, not a tap.
    if (touch["direction"].asInt() != 0) return;
    if (auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        updateView(static_cast<int>(sender->getProperty("generalId").asInt()));
}

void EquipImgPanel::onSwipe(engine::Widget* sender, engine::TouchEventType type) {
    GC_PANEL_GUARD();
    if (type == engine::TouchEventType::Began) {
        _touchBeganX = sender->getTouchBeganPosition().x;
        return;
    }
    // _touchEnabled is false from the closing of the panel until its next show, so a swipe that
    // ends in between moves nothing.
    if (type != engine::TouchEventType::Ended || !_touchEnabled) return;
    const double moved = sender->getTouchEndPosition().x - _touchBeganX;
    // A finger moving right brings the previous card, one moving left the next. From 300 to 260 is
    // -40, so the next card comes; a move of exactly 30 does nothing, and the row does not wrap at
    // its ends.
    if (moved > SWIPE && _current > 1) {
        updateView(_current - 1);
    } else if (moved < -SWIPE && _current < static_cast<int>(_cards.size())) {
        updateView(_current + 1);
    }
}

void EquipImgPanel::drawDetails(int index, bool reread) {
    GC_PANEL_GUARD();
    if (index < 1 || index > static_cast<int>(_cards.size())) return;
    // _drawn starts at 0, which is no card's index, so the first call gets through.
    if (index == _drawn && !reread) return;
    engine::Widget* details = child(INFO);
    if (!details) return;
    // Set before the fade because fillDetails reads it when the callback runs, halfway through the
    // fade.
    _drawn = index;
    // Choosing another card during a fade drops the old fade with its callback. The opacity is
    // then restored, as the fade may have left the details half transparent.
    details->stopAllActions();
    details->setOpacity(255);
    if (!_everDrawn) {
        _everDrawn = true;
        fillDetails();
        return;
    }
    details->runAction(engine::Sequence::create(
        {engine::FadeOut::create(FADE_SECONDS), engine::CallFunc::create(engine::Callback::bind(this, [this] {
             fillDetails();
         })),
         engine::FadeIn::create(FADE_SECONDS)}));
}

void EquipImgPanel::fillDetails() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    const ConfigRow row = services->configData().getConfigById("GeneralsConfig", Value(_drawn));
    if (!row) return;
    TextureManager& textures = game->uiServices().textures;
    if (auto* portrait = child<engine::ImageView>(info("generalImg")))
        textures.updateImageView(portrait, "images/generals/1.png");
    setText(info("nameLab"), row.getText("name"));
    if (auto* name = child<engine::Text>(info("nameLab"))) {
        if (auto colour = framework::ColorUtils::getColorByQuality(static_cast<int>(row.getInt("color", 1))))
            name->setTextColor(engine::Color4B(*colour, 255));
    }
    // Stays null when the player's list has no entry for this general, which selects the not-owned
    // text below.
    Value owned;
    for (const Value& general : _generals.items()) {
        if (general["generalId"].asInt() == _drawn) {
            owned = general;
            break;
        }
    }
    setText(info("levelLab"),
            "Lv." + (owned.isNull() ? getTextWord(NOT_OWNED_TEXT) : std::to_string(owned["generalLevel"].asInt())));
    const Value pairs = row.getJson("property");
    auto* equip = proxy<EquipProxy>();
    const std::map<int, double>* souls = equip ? equip->getPlusById(_drawn) : nullptr;
    for (const Slot& slot : SLOTS) {
        const std::string id = std::to_string(slot.attribute);
        setText(info("Lab" + id), getTextWord(slot.text));
        if (auto* icon = child<engine::ImageView>(info("icon" + id + "Img")))
            textures.updateImageView(icon, "images/littleIcon/" + std::to_string(slot.icon) + ".png");
        double percent = 0;
        for (const Value& pair : pairs.items()) {
            if (pair.at(0).asInt() == slot.attribute) {
                // A pair is an attribute id and a bonus in hundredths of a per cent, and the first
                // pair for the attribute counts. With 250 in the table and a soul bonus of 1.25,
                // the slot shows 2.5 + 1.25 as "+3.75%".
                percent = pair.at(1).asReal() / 100;
                break;
            }
        }
        // Without the store, or without a soul bonus on this attribute, the table's share stands
        // alone.
        if (souls) {
            auto soul = souls->find(slot.attribute);
            if (soul != souls->end()) percent += soul->second;
        }
        setText(info("DescLab" + id), bonusText(percent));
    }
}

int EquipImgPanel::getCurrentIndex() {
    GC_PANEL_GUARD(0);
    return _current;
}

ItemChild* EquipImgPanel::getCard(int index) {
    GC_PANEL_GUARD(nullptr);
    return index >= 1 && index <= static_cast<int>(_cards.size()) ? _cards[index - 1].get() : nullptr;
}

}  // namespace game
