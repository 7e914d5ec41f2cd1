/*
 * Draws the popup from the role and support proxies and turns taps into requests. A tap changes no
 * card by itself: the request goes out through the support proxy, and the reply, handed to
 * onRefreshResp or onClaimResp, is first written to that proxy and then drawn from it. Points and
 * cost are redrawn at once, the cards only after a delay that covers their flight. Card indexes
 * run from 0 here, while the widgets are named from 1.
 */
#include "modules/popularSupport/panel/PopularSupportPanel.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GameConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/Services.h"
#include "game/proxy/PopularSupportProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/popularSupport/event/PopularSupportEvent.h"

namespace game {

using engine::Value;
using Tuning = GameConfig::POPULARSUPPORT;

namespace {

constexpr double FIRST_FLY_DELAY = 0.03;
constexpr const char* CARD_PATH = "mainPanel/infoPanel/item";

// The face of a card's quality; any other quality shows the first.
const char* faceOf(int64_t quality) {
    switch (quality) {
        case 2: return "images/popularSupport/yi.png";
        case 3: return "images/popularSupport/bing.png";
        default: return "images/popularSupport/jia.png";
    }
}

// The price of the next refresh for `left` free refreshes left.
int64_t nextPrice(int64_t left, int64_t step) { return std::min((1 - left) * step, PopularSupportPanel::MAX_PRICE); }

}  // namespace

PopularSupportPanel::PopularSupportPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(CONTENT_HEIGHT), view.getLayer(std::to_string(ModuleLayer::UI_Z_ORDER_5)), false,
                 "PopularSupportPanel") {}

// The icons go before the base class finalises the panel, since they hang on its widgets and the
// map is keyed by those widgets' raw pointers.
void PopularSupportPanel::finalize() {
    for (auto& [holder, icon] : _icons) icon->finalize();
    _icons.clear();
    BasicPanel::finalize();
}

void PopularSupportPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    for (int i = 0; i < CARDS; ++i) {
        engine::Widget* c = child(CARD_PATH + std::to_string(i + 1));
        if (!c) continue;
        // The home position is remembered because flyOut moves the card by a relative distance and
        // needs a fixed place to start from and return to. It is read here, before a flight can
        // have moved the card.
        _places[static_cast<std::size_t>(i)] = c->getPosition();
        if (auto* button = child(c, "getBtn")) addTouchEventListener(button, take<&PopularSupportPanel::onClaimTouch>());
    }
    if (auto* w = child("mainPanel/refreshBtn")) addTouchEventListener(w, take<&PopularSupportPanel::onRefreshTouch>());
}

void PopularSupportPanel::onShowHandler(const Value& /*data*/) {
    drawCounts();
    drawCards();
}

void PopularSupportPanel::onHideHandler() { dispatchEvent(PopularSupportEvent::HIDE_SELF_EVENT); }

engine::Widget* PopularSupportPanel::card(int index) {
    GC_PANEL_GUARD(nullptr);
    return child(CARD_PATH + std::to_string(index + 1));
}

// The view also calls this when role attributes change, so it leaves the cards, which may be in
// mid-flight, untouched.
void PopularSupportPanel::drawCounts() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    auto* support = proxy<PopularSupportProxy>();
    if (!role || !support) return;
    setText("mainPanel/currentNumLab", std::to_string(role->getRoleAttrValue(PlayerPowerDefine::POWER_support)));
    setText("mainPanel/maxNumLab", "/" + std::to_string(role->getRoleAttrValue(PlayerPowerDefine::POWER_supportLimit)));
    const PopularSupportProxy::RefreshTimes offer = support->getRefreshTimes();
    setText("mainPanel/describLab", offer.description);
    // Without free refreshes the price is (1 - left) * step, capped at MAX_PRICE. With a step of
    // 2, left = 0 gives 2, left = -3 gives 8, and left = -10 gives 22, which is cut to 20. A text
    // that cannot be formatted leaves the line empty.
    const std::string cost =
        offer.left > 0 ? framework::formatPrintf(getTextWord(FREE_TEXT), {Value(offer.left)}).value_or("")
                       : framework::formatPrintf(getTextWord(PRICE_TEXT), {Value(nextPrice(offer.left, offer.price))})
                             .value_or("");
    setText("mainPanel/refreshTimesLab", cost);
}

void PopularSupportPanel::drawCards() {
    GC_PANEL_GUARD();
    auto* support = proxy<PopularSupportProxy>();
    Game* game = gameOf(getView().getState());
    if (!support || !game) return;
    ConfigDataManager& tables = game->services().configData();
    const Value cards = support->getInfos();
    for (int i = 0; i < CARDS; ++i) {
        engine::Widget* c = card(i);
        const Value info = cards.at(static_cast<std::size_t>(i));
        if (!c || !info.isMap()) continue;
        if (auto* face = child<engine::ImageView>(c, "Image_15"))
            game->uiServices().textures.updateImageView(face, faceOf(info["quality"].asInt()));
        // One touch handler serves the three cards, so the id travels on the button and
        // onClaimTouch reads it back from the sender. It has to be renewed with the card's
        // contents, or a claim would name the replaced card.
        if (auto* button = child(c, "getBtn")) button->setProperty("cardId", info["id"]);
        const Value reward = info["infos"];
        if (engine::Widget* holder = child(c, "iconPanel")) {
            // A holder gets one icon, which later redraws only feed with new data; making another
            // each time would stack icons in the same holder.
            auto found = _icons.find(holder);
            if (found != _icons.end()) {
                found->second->updateData(reward);
            } else {
                component::UIIconOptions options;
                options.panel = this;
                auto icon = engine::make<component::UIIcon>(game->uiServices(), holder, reward, options);
                icon->setPosition(40, 40);
                _icons[holder] = icon;
            }
        }
        if (auto* name = child<engine::Text>(c, "Label_16")) {
            const Value shown = tables.getConfigByPowerAndID(reward["power"].asInt(), reward["typeid"]);
            name->setString(shown["name"].asText() + "*" + std::to_string(reward["num"].asInt()));
            // A row without a colour counts as quality 1, and a quality that yields no colour
            // falls back to white.
            name->setTextColor(engine::Color4B(
                framework::ColorUtils::getColorByQuality(static_cast<int>(shown["color"].asInt(1)))
                    .value_or(framework::ColorUtils::wordWhiteColor),
                255));
        }
    }
}

void PopularSupportPanel::onRefreshTouch() {
    GC_PANEL_GUARD();
    // RotateTo aims at an absolute angle, so without the reset to 0 a second tap would find the
    // button already at 180 and not turn it.
    if (engine::Widget* button = child("mainPanel/refreshBtn")) {
        button->setRotation(0);
        button->runAction(engine::RotateTo::create(0.5, 180));
    }
    if (auto* support = proxy<PopularSupportProxy>()) support->onTriggerNet20600Req();
}

void PopularSupportPanel::onClaimTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* role = proxy<RoleProxy>();
    auto* support = proxy<PopularSupportProxy>();
    if (!sender || !role || !support) return;
    if (role->getRoleAttrValue(PlayerPowerDefine::POWER_support) <= 0) {
        showSysMessage(getTextWord(NO_POINTS_TEXT));
        return;
    }
    support->onTriggerNet20601Req(sender->getProperty("cardId"));
}

void PopularSupportPanel::onRefreshResp(const Value& reply) {
    GC_PANEL_GUARD();
    auto* support = proxy<PopularSupportProxy>();
    engine::Node* root = getPanelRoot();
    if (!support || !root || reply["rs"].asInt() != 0) return;
    // The proxy is updated before anything is drawn, because drawCounts and the delayed drawCards
    // read from it and not from the reply.
    support->updateSupportReward(reply["supportReward"]);
    support->addRefreshTimes();
    drawCounts();
    // The timers run on the root and not on the cards, as flyOut stops a card's running actions
    // and would cancel them. The new contents are drawn after MISS_TIME, when the first card,
    // started at 0.03 s, has almost faded.
    root->runAction(engine::Sequence::create(engine::DelayTime::create(Tuning::MISS_TIME),
                                             engine::CallFunc::create(take<&PopularSupportPanel::drawCards>())));
    for (int i = 0; i < CARDS; ++i) {
        const Value index(static_cast<int64_t>(i));
        engine::Callback fly = take<&PopularSupportPanel::flyOut>();
        root->runAction(engine::Sequence::create(
            engine::DelayTime::create(FIRST_FLY_DELAY + i * Tuning::INTERVAL_TIME),
            engine::CallFunc::create(engine::Callback::bind(this, [fly, index] { fly(index); }))));
    }
}

void PopularSupportPanel::onClaimResp(const Value& reply) {
    GC_PANEL_GUARD();
    auto* support = proxy<PopularSupportProxy>();
    engine::Node* root = getPanelRoot();
    if (!support || !root || reply["rs"].asInt() != 0) return;
    support->updateSupportGetReward(reply["supportReward"], reply["id"]);
    drawCounts();
    root->runAction(engine::Sequence::create(engine::DelayTime::create(Tuning::MISS_TIME),
                                             engine::CallFunc::create(take<&PopularSupportPanel::drawCards>())));
    // The proxy's index counts from 1, so an index of 3 flies out card 2; with 0 or less no card
    // flies.
    if (support->getIndex() > 0) flyOut(Value(support->getIndex() - 1));
}

void PopularSupportPanel::flyOut(const Value& index) {
    GC_PANEL_GUARD();
    const int i = static_cast<int>(index.asInt());
    engine::Widget* c = card(i);
    if (!c) return;
    const engine::Vec2 place = _places[static_cast<std::size_t>(i)];
    // A flight can begin while an older one is still running. Stopping that one and restoring
    // place and opacity keeps the relative move from starting off a half-moved, half-faded card.
    c->stopAllActions();
    c->setPosition(place.x, place.y);
    c->setOpacity(255);
    // The card fades while it moves, jumps home at opacity 0, where the jump cannot be seen, and
    // then fades in.
    c->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(Tuning::MISS_TIME, {FLY_DISTANCE, 0}),
                              engine::FadeTo::create(Tuning::MISS_TIME, 0)),
        engine::Place::create(place), engine::FadeTo::create(Tuning::FADE_TIME, 255)));
}

}  // namespace game
