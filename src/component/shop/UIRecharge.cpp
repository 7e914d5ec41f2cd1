/*
 * Shows one of two views in a framed popup: the first-recharge rewards, or the VIP line with the
 * experience still missing for the next level. The constructor builds the skin, the frame and the
 * button listeners once, then initPanel() picks the view; show() runs it again, so a re-shown
 * prompt follows the role's current values. Hiding leaves the skin and icons in place for the next
 * show(). An empty _skin marks a finalized prompt, and the methods that reach the layout test it
 * first.
 */
#include "component/shop/UIRecharge.h"

#include "component/UiServices.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "game/Game.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
using framework::BasicPanel;

namespace {

std::string word(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

// Null or a widget that is not a Text counts as width 0, so a piece placed from it keeps just its
// fixed gap or overlap.
double textWidth(engine::Widget* widget) {
    auto* text = dynamic_cast<engine::Text*>(widget);
    return text ? text->getMeasuredSize().width : 0;
}

}  // namespace

UIRecharge::UIRecharge(Game& game, BasicPanel& host) : Ref("UIRecharge"), _game(game), _host(&host) {
    component::UiServices& services = game.uiServices();
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    // Without a root node the constructor ends here, with no frame, no listeners and no self-hold.
    if (!_skin->getRootNode()) return;
    _skin->setParent(host.getLayer(std::string(ModuleLayer::UI_TOP_LAYER)));
    _skin->setLocalZOrder(PanelLayer::UI_Z_ORDER_11);
    _frame = std::make_unique<component::UISecLvPanelBg>(
        services, _skin->getRootNode(), engine::Callback::of<&UIRecharge::hide>(this));
    // Behind the layout's own panels.
    if (engine::Widget* frameRoot = _frame->skin().getRootNode()) frameRoot->setLocalZOrder(-1);
    _frame->setTitle(word(TITLE_TEXT));
    _self.hold(this);
    // The hold taken above needs this counterpart: finalize() releases it when the layout goes
    // with its tree. Without it the prompt would keep itself alive.
    _self.closeWithTree(_skin->getRootNode(), engine::Callback::of<&UIRecharge::finalize>(this));
    // Both views are wired now, whichever is shown first, because a later show() may switch
    // between them.
    for (const char* button : {"mainPanel/rewardBtn", "mainPanel2/rewardBtn"}) {
        if (engine::Widget* go = getChildByName(button))
            services.utils.addTouchEventListener(go,
                                                 engine::Callback::of<&UIRecharge::onGoTouch>(this));
    }
    initPanel();
}

UIRecharge::~UIRecharge() { finalize(); }

void UIRecharge::finalize() {
    // Makes repeated calls harmless: the destructor calls finalize() again after an explicit call,
    // and the release at the end may itself lead to the destructor.
    if (!_skin) return;
    // Its own cleanup below calls back here: the skin is gone by then.
    const std::unique_ptr<component::UISkin> skin = std::move(_skin);
    // Icons and frame are taken down before the skin because they were built on its nodes.
    for (auto& icon : _icons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    if (_frame) _frame->finalize();
    _frame.reset();
    skin->finalize();
    _self.release();  // last: it may free this
}

engine::Widget* UIRecharge::getChildByName(const std::string& path) const {
    return _skin ? BasicPanel::child(_skin->getRootNode(), path) : nullptr;
}

void UIRecharge::show() {
    if (!_skin) return;
    _skin->setVisible(true);
    initPanel();
}

void UIRecharge::hide() {
    if (_skin) _skin->setVisible(false);
}

bool UIRecharge::isVisible() const { return _skin && _skin->isVisible(); }

void UIRecharge::initPanel() {
    BasicPanel* host = _host.get();
    // A host that is gone or has no RoleProxy leaves level and experience at 0, which selects the
    // first-recharge view.
    RoleProxy* role = host ? host->proxy<RoleProxy>() : nullptr;
    const int64_t level = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_vipLevel) : 0;
    const int64_t exp = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_vipExp) : 0;
    engine::Widget* first = getChildByName("mainPanel");
    engine::Widget* vip = getChildByName("mainPanel2");
    // Both views are hidden before one is chosen, so a player who recharged since the last show()
    // does not see the old view along with the new one.
    if (first) first->setVisible(false);
    if (vip) vip->setVisible(false);
    // Only the experience tells a player who never recharged, whatever his level.
    const bool firstRecharge = exp == 0;
    _contentHeight = firstRecharge ? FIRST_RECHARGE_HEIGHT : VIP_HEIGHT;
    if (_frame) _frame->setContentHeight(_contentHeight);
    if (firstRecharge) {
        if (first) first->setVisible(true);
        fillFirstRecharge();
    } else {
        if (vip) vip->setVisible(true);
        fillVip(level, exp);
    }
}

// Reward i uses icon slot i and the layout nodes numbered i + 1, so reward 0 goes to panel1 and
// iconContainer1. Icons are made on the first fill and updated on later ones, so repeated shows do
// not stack new icons in the panels.
void UIRecharge::fillFirstRecharge() {
    component::UiServices& services = _game.uiServices();
    const auto& rewards = firstRechargeRewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const Reward& reward = rewards[i];
        const Value record =
            Value::map({{"power", reward.power}, {"typeid", reward.typeId}, {"num", reward.num}});
        engine::Widget* holder = getChildByName("mainPanel/rewardPanel/iconContainer" + n);
        if (!_icons[i]) {
            engine::Widget* place = getChildByName("mainPanel/rewardPanel/panel" + n);
            // Skipping the reward here matters: the code after this branch dereferences _icons[i],
            // which would still be null.
            if (!place) continue;
            component::UIIconOptions options;
            options.showCount = reward.countShown;
            _icons[i] = engine::make<component::UIIcon>(services, place, record, options);
        } else {
            _icons[i]->updateData(record);
        }
        auto* name = BasicPanel::child<engine::Text>(holder, "iconName");
        if (!name) continue;
        // The quality is read from the icon, so this must come after its creation or update. A
        // quality without a colour falls back to white.
        const engine::Color3B colour =
            framework::ColorUtils::getColorByQuality(_icons[i]->getQuality())
                .value_or(framework::ColorUtils::wordWhiteColor);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
        name->setString(reward.typeId == PlayerPowerDefine::POWER_gold ? word(GOLD_NAME_TEXT)
                                                                       : _icons[i]->getName());
    }
}

void UIRecharge::fillVip(int64_t level, int64_t exp) {
    engine::Widget* line = getChildByName("mainPanel2");
    BasicPanel::setText(line, "Image_vip/vipTxt", std::to_string(level));
    const std::vector<ConfigRow> levels =
        _game.uiServices().configData.getConfigDataBySortId("VipDataConfig");
    // The order counts: the first three names are the labels that take LINE_TEXTS by index further
    // down, and the last three are badges.
    const char* pieces[] = {"Label_9", "Label_11", "Label_13", "svip1", "svip2", "svip3"};
    // The empty test comes first because back() on an empty vector is undefined. A table ending at
    // level 15 gives the notice to a player of level 15 or more.
    const bool topReached = levels.empty() || levels.back().getInt("level") <= level;
    for (const char* piece : pieces) {
        if (engine::Widget* w = BasicPanel::child(line, piece)) w->setVisible(!topReached);
    }
    if (topReached) {
        BasicPanel::setText(line, "Label_7", word(TOP_LEVEL_TEXT));
        return;
    }
    // The row at position L + 2 (1-based) is level L + 1's.
    const std::size_t next = static_cast<std::size_t>(std::max<int64_t>(level, -1) + 1);
    // For level 3, next is index 4; if that row's value has 500 at index 1 and exp is 320, the
    // label is formatted with 180. The max() above keeps a negative level from wrapping to a huge
    // index, and a table that is too short gives 0.
    const int64_t needed =
        next < levels.size() ? levels[next].getJson("value")[1].asInt() : 0;
    BasicPanel::setText(line, "Label_7",
                        framework::formatPrintf(word(NEED_EXP_TEXT), {Value(needed - exp)})
                            .value_or(word(NEED_EXP_TEXT)));
    for (std::size_t i = 0; i < 3; ++i)
        BasicPanel::setText(line, pieces[i], word(LINE_TEXTS[i]));
    BasicPanel::setText(line, "svip1/vipTxt1", std::to_string(level + 1));
    BasicPanel::setText(line, "svip2/vipTxt2", "1");
    BasicPanel::setText(line, "svip3/vipTxt3", std::to_string(level + 1));
    // Numbers of any width keep the line joined.
    engine::Widget* first = BasicPanel::child(line, "Label_7");
    engine::Widget* badge1 = BasicPanel::child(line, "svip1");
    engine::Widget* badge3 = BasicPanel::child(line, "svip3");
    engine::Widget* last = BasicPanel::child(line, "Label_13");
    // The texts must be set before this point, since the offsets come from their measured widths.
    // A label at x 20 and 150 wide puts the badge at 20 + 150 + 40 = 210.
    if (first && badge1)
        badge1->setPositionX(first->getPositionX() + textWidth(first) + BADGE_GAP);
    // The third badge stays where the layout put it and the last label follows its number: a badge
    // at 300 with a number 20 wide gives 300 + 20 - 12 = 308.
    if (badge3 && last)
        last->setPositionX(badge3->getPositionX() +
                           textWidth(BasicPanel::child(badge3, "vipTxt3")) - LAST_PIECE_OVERLAP);
}

void UIRecharge::onGoTouch() {
    _game.moduleJumpManager().jump(std::string(ModuleName::RechargeModule), std::string(RECHARGE_PANEL));
    hide();
}

}  // namespace game
