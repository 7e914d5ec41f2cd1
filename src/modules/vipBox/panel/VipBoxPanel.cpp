/*
 * A selection goes through selectBox, which has updatePanel fill in the data and runOpenAction
 * start the motion; the shake ends in onShakeEnd and the flight of the rewards in onRewardsOut.
 * _type is the chest whose data is shown, _effectType the one last set shaking. A purchase passes
 * from onBuyTouch through onBuyConfirmed to sendBuy, working from the _type, _cost and _times that
 * updatePanel stored. initPanel has to run before all this, since it records the resting places
 * that every opening starts from.
 */
#include "modules/vipBox/panel/VipBoxPanel.h"

#include "component/UITip.h"
#include "component/shop/GoldCheck.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/Services.h"
#include "game/proxy/VIPBoxProxy.h"
#include "modules/vipBox/view/VipBoxView.h"

namespace game {

using engine::Value;

namespace {

// Ties a chest's store type to its widget path and its shut and open pictures.
struct BoxLook {
    int64_t type;
    const char* widget;
    const char* shut;
    const char* open;
};

constexpr std::array<BoxLook, 3> BOXES = {{
    {VIPBoxProxy::BRASS, "totalPanel/midPanel/huangtongImg", "images/vipBox/tong1.png",
     "images/vipBox/tong2.png"},
    {VIPBoxProxy::SILVER, "totalPanel/midPanel/baiyinImg", "images/vipBox/yin1.png",
     "images/vipBox/yin2.png"},
    {VIPBoxProxy::GOLD, "totalPanel/midPanel/huangjinImg", "images/vipBox/jin1.png",
     "images/vipBox/jin2.png"},
}};

constexpr const char* HOLDER = "totalPanel/midPanel/showGoodsPanel";
constexpr const char* POINTER = "totalPanel/midPanel/showGoodsPanel/topTipImg";
constexpr const char* INFO = "totalPanel/midPanel/boxInfoLab";
constexpr const char* TIME_LABEL = "totalPanel/topPanel/timeLab";
constexpr const char* VIP_LABEL = "downPanel/vipLevelLab";
constexpr const char* PRICE_LABEL = "downPanel/useGoldLab";
constexpr const char* TIMES_LABEL = "downPanel/canBuyTimesLab";
// Relative turns that add up to 0: the chest goes to 15, then swings between -15 and 15, and the
// last 15 brings it from -15 back to upright. A changed list must keep the sum at 0, or the chest
// stays tilted.
constexpr std::array<double, 9> SHAKE_TURNS = {15, -30, 30, -30, 30, -30, 30, -30, 15};
constexpr int SELECTED_Z = 2;
constexpr int OTHER_Z = 1;

const BoxLook* lookOf(int64_t type) {
    for (const BoxLook& look : BOXES) {
        if (look.type == type) return &look;
    }
    return nullptr;
}

}  // namespace

void VipBoxPanel::finalize() {
    for (auto& icon : _icons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    for (auto& [type, effect] : _effects) effect->finalize();
    _effects.clear();
    BasicPanel::finalize();
}

void VipBoxPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    for (const BoxLook& look : BOXES) {
        auto* box = child<engine::ImageView>(look.widget);
        if (!box) continue;
        // Recorded before any animation moves the chest; runOpenAction puts it back here.
        _boxHomes[look.type] = box->getPosition();
        // The three chests share one touch handler, which reads this property to tell them apart.
        box->setProperty("boxType", look.type);
        addTouchEventListener(box, take<&VipBoxPanel::onBoxTouch>());
    }
    engine::Widget* holder = child(HOLDER);
    if (holder) _holderHome = holder->getPosition();
    Game* game = gameOf(getView().getState());
    if (holder && game) {
        // Centres the row of icons: in a holder 500 wide the first is at 250 - 100 * 3 / 2 = 100
        // and the others follow at 200, 300 and 400.
        const double first = holder->getContentSize().width / 2 - SAMPLE_GAP * (SAMPLE_COUNT - 1) / 2;
        for (std::size_t i = 0; i < _icons.size(); ++i) {
            component::UIIconOptions options;
            options.panel = this;
            // Starts with a placeholder item; updatePanel swaps in the rewards of the selected
            // chest.
            _icons[i] = engine::make<component::UIIcon>(
                game->uiServices(), holder,
                Value::map({{"power", GamePowerConfig::Item}, {"typeid", SAMPLE_ITEM}, {"num", 1}}),
                options);
            _icons[i]->setPosition(first + SAMPLE_GAP * static_cast<double>(i),
                                   holder->getContentSize().height / 2);
        }
    }
    if (auto* buy = child("downPanel/buyBtn")) addTouchEventListener(buy, take<&VipBoxPanel::onBuyTouch>());
    if (auto* tips = child("totalPanel/topPanel/tipsBtn"))
        addTouchEventListener(tips, take<&VipBoxPanel::onTipsTouch>());
}

void VipBoxPanel::onClosePanelHandler() { static_cast<VipBoxView&>(getView()).hideModuleHandler(); }

// Brings the store's activity data up to date before reading the labels from it. The purchases
// left are those of the brass chest; price, description and rewards are left to updatePanel.
void VipBoxPanel::onShowHandler(const Value& /*data*/) {
    auto* box = proxy<VIPBoxProxy>();
    if (!box) return;
    box->updateCurActivityData();
    setText(TIME_LABEL, box->getLimitTimeStr());
    setText(VIP_LABEL, "VIP" + std::to_string(box->getVipLevel()));
    setText(TIMES_LABEL, std::to_string(box->getTimes(VIPBoxProxy::BRASS)));
}

void VipBoxPanel::onBoxTouch(const Value& touch) {
    GC_PANEL_GUARD();
    if (auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        selectBox(sender->getProperty("boxType"));
}

void VipBoxPanel::selectBox(const Value& type) {
    GC_PANEL_GUARD();
    const int64_t chosen = type.asInt();
    // A tap on the chest already selected does not restart its opening, and a type outside BOXES
    // is ignored.
    if (chosen == _type || !lookOf(chosen)) return;
    for (const BoxLook& look : BOXES) {
        // The rays are children of the selected chest but lie over the other two, so it has to be
        // drawn above them.
        if (engine::Widget* box = child(look.widget))
            box->setLocalZOrder(look.type == chosen ? SELECTED_Z : OTHER_Z);
    }
    updatePanel(Value(chosen));
    runOpenAction(chosen);
}

void VipBoxPanel::updatePanel(const Value& type) {
    GC_PANEL_GUARD();
    auto* box = proxy<VIPBoxProxy>();
    Services* services = getView().services();
    if (!box || !services) return;
    _type = !type.isNull() ? type.asInt() : _type != 0 ? _type : VIPBoxProxy::BRASS;
    const ConfigRow row = services->configData().getInfoFindByTwoKey(
        "VipBoxConfig", "type", Value(_type), "effectgroup", box->getEffectId());
    // Without a matching row the price becomes 0, while the description and the icons keep their
    // previous content.
    int64_t price = 0;
    if (row) {
        setText(INFO, row.getText("info"));
        const Value rewards = row.getJson("showreward");
        // Stops at the shorter of the two lists: rewards past the fourth are not shown, and with
        // fewer than four the remaining icons stay as they were. Each reward is a triple of power,
        // typeid and num.
        for (std::size_t i = 0; i < _icons.size() && i < rewards.size(); ++i) {
            const Value triple = rewards.at(i);
            if (_icons[i])
                _icons[i]->updateData(Value::map(
                    {{"power", triple.at(0)}, {"typeid", triple.at(1)}, {"num", triple.at(2)}}));
        }
        price = row.getInt("price");
    }
    // Kept for the purchase: the confirmation question and the gold check both use this amount.
    _cost = price;
    setText(PRICE_LABEL, std::to_string(_cost));
    _times = box->getTimes(_type);
    setText(TIMES_LABEL, std::to_string(_times));
    setText(VIP_LABEL, "VIP" + std::to_string(box->getVipLevel()));
}

void VipBoxPanel::runOpenAction(int64_t type) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    engine::ImageView* chosen = getBox(type);
    if (!services || !chosen) return;
    TextureManager& textures = gameOf(getView().getState())->uiServices().textures;
    // Also drops the pending timers of the chest opened before, whose burst and rays would
    // otherwise still appear.
    for (auto& [t, effect] : _effects) effect->hide();
    for (const BoxLook& look : BOXES) {
        engine::ImageView* box = getBox(look.type);
        if (!box) continue;
        // An interrupted shake leaves its chest raised and tilted. As the shake is made of
        // relative steps, each chest must be back at its resting place, unturned and shut, before
        // a new one starts.
        box->stopAllActions();
        box->setPosition(_boxHomes[look.type]);
        box->setRotation(0);
        textures.updateImageView(box, look.shut);
    }
    if (engine::Widget* holder = child(HOLDER)) {
        // Ends the bobbing or a flight still under way, including the callback that would show the
        // description too early. The rewards then wait at the chest, shrunk to almost nothing.
        holder->stopAllActions();
        holder->setPosition(chosen->getPosition());
        holder->setScale(HIDDEN_SCALE);
        // Worked out for the holder's resting place, where the flight ends, and not for where it
        // is now. With the resting place at x 320, a width of 500, an anchor of 0.5 and the chest
        // at x 120, the pointer gets 120 - 320 + 250 = 50 inside the holder.
        if (engine::Widget* pointer = child(POINTER))
            pointer->setPositionX(chosen->getPositionX() - _holderHome.x +
                                  holder->getContentSize().width * holder->getAnchorPoint().x);
    }
    if (engine::Widget* info = child(INFO)) info->setVisible(false);

    // Made at a chest's first opening and reused afterwards.
    auto& effect = _effects[type];
    if (!effect) {
        std::array<engine::Vec2, 2> rays;
        std::size_t n = 0;
        const engine::Vec2 origin = chosen->getPosition();
        const engine::Size size = chosen->getContentSize();
        for (const BoxLook& look : BOXES) {
            // Exactly one of the three entries is skipped, as getBox has already found this type
            // in BOXES, so the two places in rays are both filled and never exceeded.
            if (look.type == type) continue;
            const engine::Vec2 other = _boxHomes[look.type];
            // Converts to the chest's own coordinates, measured from its middle: for a chest at
            // (100, 200) sized 160 by 120 and another at (300, 200), the ray is at (200 + 80, 0 +
            // 60) = (280, 60).
            rays[n++] = {other.x - origin.x + size.width / 2, other.y - origin.y + size.height / 2};
        }
        effect = engine::make<VipBoxEffect>(services->timerManager(), chosen, rays);
    }
    effect->play();

    // One rise and nine turns of 0.1 s each make the one second of shaking. Nothing lowers the
    // chest afterwards; it stays 30 higher until the next opening resets it.
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> shake{
        engine::MoveBy::create(SHAKE_STEP_SECONDS, {0, RISE})};
    for (double turn : SHAKE_TURNS) shake.push_back(engine::RotateBy::create(SHAKE_STEP_SECONDS, turn));
    shake.push_back(engine::CallFunc::create(
        engine::Callback::bind(this, [this, type] { onShakeEnd(Value(type)); })));
    chosen->runAction(engine::Sequence::create(std::move(shake)));
    _effectType = type;
}

void VipBoxPanel::onShakeEnd(const Value& type) {
    GC_PANEL_GUARD();
    if (type.asInt() != _effectType) return;
    const BoxLook* look = lookOf(_effectType);
    engine::ImageView* box = getBox(_effectType);
    engine::Widget* holder = child(HOLDER);
    Game* game = gameOf(getView().getState());
    if (!look || !box || !holder || !game) return;
    game->uiServices().textures.updateImageView(box, look->open);
    // The move and the growth run side by side for 0.5 s, and onRewardsOut follows once both are
    // done.
    holder->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(FLY_SECONDS, _holderHome),
                              engine::ScaleTo::create(FLY_SECONDS, 1)),
        engine::CallFunc::create(take<&VipBoxPanel::onRewardsOut>())));
}

void VipBoxPanel::onRewardsOut() {
    GC_PANEL_GUARD();
    if (engine::Widget* info = child(INFO)) info->setVisible(true);
    if (engine::Widget* holder = child(HOLDER)) {
        // The two moves cancel out, so the holder does not drift however long it bobs; one cycle
        // takes a second.
        holder->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(BOB_SECONDS, {0, BOB}),
                                     engine::MoveBy::create(BOB_SECONDS, {0, -BOB}))));
    }
}

void VipBoxPanel::onBuyTouch() {
    GC_PANEL_GUARD();
    // Uses the count from the last updatePanel and does not ask the store again.
    if (_times < 1) {
        showMessageBox(getTextWord(SOLD_OUT_TEXT));
        return;
    }
    // If the price cannot be formatted into the text, the unformatted text is shown instead.
    const std::string question =
        framework::formatPrintf(getTextWord(CONFIRM_TEXT), {Value(_cost)}).value_or(getTextWord(CONFIRM_TEXT));
    showMessageBox(question, take<&VipBoxPanel::onBuyConfirmed>());
}

void VipBoxPanel::onBuyConfirmed() {
    GC_PANEL_GUARD();
    // The request is not sent here; sendBuy is handed to the gold check as its callback.
    GoldCheck::isShowRechargeUI(
        *this, Value::map({{"money", _cost}, {"callFunc", take<&VipBoxPanel::sendBuy>()}}));
}

void VipBoxPanel::sendBuy() {
    GC_PANEL_GUARD();
    if (auto* box = proxy<VIPBoxProxy>())
        box->onTriggerNet230014Req(Value::map({{"activityId", box->getActivityId()}, {"type", _type}}));
}

void VipBoxPanel::onTipsTouch() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    Value lines = Value::list();
    for (int id = 1; id <= TIP_LINES; ++id) {
        const ConfigRow row = services->configData().getConfigById("VipBoxTipsConfig", Value(id));
        // Ids without a row are skipped, so the tips may have gaps in their numbering.
        if (!row) continue;
        // Each line is itself a list of text pieces, here with a single piece.
        lines.push(Value::list({Value::map({{"content", row.getText("info")},
                                            {"foneSize", framework::ColorUtils::tipSize20},
                                            {"color", std::string(framework::ColorUtils::wordColorDark1601)}})}));
    }
    component::UITip::create(game->uiServices(), getParent())->setTip(lines);
}

int64_t VipBoxPanel::getType() {
    GC_PANEL_GUARD(0);
    return _type;
}

int64_t VipBoxPanel::getCost() {
    GC_PANEL_GUARD(0);
    return _cost;
}

int64_t VipBoxPanel::getTimes() {
    GC_PANEL_GUARD(0);
    return _times;
}

int64_t VipBoxPanel::getEffectType() {
    GC_PANEL_GUARD(0);
    return _effectType;
}

engine::ImageView* VipBoxPanel::getBox(int64_t type) {
    GC_PANEL_GUARD(nullptr);
    const BoxLook* look = lookOf(type);
    return look ? child<engine::ImageView>(look->widget) : nullptr;
}

VipBoxEffect* VipBoxPanel::getEffect(int64_t type) {
    GC_PANEL_GUARD(nullptr);
    // Looked up with find because operator[] would insert a null effect, which finalize and
    // runOpenAction would then dereference.
    auto found = _effects.find(type);
    return found == _effects.end() ? nullptr : found->second.get();
}

component::UIIcon* VipBoxPanel::getSampleIcon(std::size_t index) {
    GC_PANEL_GUARD(nullptr);
    return index < _icons.size() ? _icons[index].get() : nullptr;
}

}  // namespace game
