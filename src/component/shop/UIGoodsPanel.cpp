/*
 * Runs a popup that buys or uses a chosen number of one item. The constructor builds the layout,
 * subscribes to the item store and calls show, which can be called again to refill the same
 * widgets for another item or mode. The slider reports its number to onCount, the button sends
 * that number in a request, and the store's events close the popup. Closing only hides it;
 * finalize takes it apart, and from then on the null _skin turns show and hide into no-ops.
 */
#include "component/shop/UIGoodsPanel.h"

#include "component/UiServices.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/ReplyCode.h"
#include "game/Game.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"

namespace game {

using engine::Value;
using framework::BasicPanel;

namespace {

std::string word(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

}  // namespace

UIGoodsPanel::UIGoodsPanel(Game& game, engine::Node* parent, BasicPanel& owner, int64_t typeId,
                           int mode)
    : Ref("UIGoodsPanel"), _game(game), _owner(&owner) {
    component::UiServices& services = game.uiServices();
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    // Without a layout root nothing is subscribed and the popup does not hold itself, so it lives
    // only as long as its maker's reference.
    if (!_skin->getRootNode()) return;
    _skin->setParent(parent);
    _skin->setLocalZOrder(LOCAL_ORDER);
    // Stays hidden until show has found a shop row for the item.
    _skin->setVisible(false);
    _frame = std::make_unique<component::UISecLvPanelBg>(
        services, _skin->getRootNode(), engine::Callback::of<&UIGoodsPanel::hide>(this));
    // The frame hangs under the same root as the content, so a negative order draws it behind.
    if (engine::Widget* frameRoot = _frame->skin().getRootNode()) frameRoot->setLocalZOrder(-1);
    _frame->setContentHeight(CONTENT_HEIGHT);
    _frame->setBackGroundColorOpacity(component::UISecLvPanelBg::DEFAULT_COLOR_OPACITY);
    if (engine::Widget* main = getChildByName("mainPanel")) {
        main->setLocalZOrder(LOCAL_ORDER);
        main->setTouchEnabled(false);
    }
    if (engine::Widget* button = getChildByName("mainPanel/Button_buy"))
        services.utils.addTouchEventListener(button,
                                             engine::Callback::of<&UIGoodsPanel::onButtonTouch>(this));
    // Both callbacks are kept in members so that finalize can hand the same ones back when it
    // unsubscribes.
    _onBuyGoods = engine::Callback::of<&UIGoodsPanel::onBuyGoodsResp>(this);
    _onItemInfo = engine::Callback::of<&UIGoodsPanel::onItemInfoUpdate>(this);
    if (auto* items = owner.proxy<ItemProxy>()) {
        items->addEventListener(AppEvent::PROXY_BUYGOODS_UPDATE, _onBuyGoods);
        items->addEventListener(AppEvent::PROXY_ITEMINFO_UPDATE, _onItemInfo);
    }
    // From here the popup keeps itself alive until finalize releases it, and finalize is tied to
    // the layout's root, so the popup goes when that tree does.
    _self.hold(this);
    _self.closeWithTree(_skin->getRootNode(), engine::Callback::of<&UIGoodsPanel::finalize>(this));
    show(typeId, mode);
}

UIGoodsPanel::~UIGoodsPanel() { finalize(); }

// Can be reached from the layout tree's end and from the destructor, so it must bear being called
// twice.
void UIGoodsPanel::finalize() {
    if (!_skin) return;
    // Emptying _skin first makes a nested or later call return at once. The local owner also keeps
    // the skin usable to the end of this function, even when the release below frees the popup.
    const std::unique_ptr<component::UISkin> skin = std::move(_skin);
    if (BasicPanel* owner = _owner.get()) {
        if (auto* items = owner->proxy<ItemProxy>()) {
            items->removeEventListener(AppEvent::PROXY_BUYGOODS_UPDATE, _onBuyGoods);
            items->removeEventListener(AppEvent::PROXY_ITEMINFO_UPDATE, _onItemInfo);
        }
    }
    // The slider, icon and frame were built on nodes of the skin, so they are finalized before it.
    if (_slider) _slider->finalize();
    _slider = nullptr;
    if (_icon) _icon->finalize();
    _icon = nullptr;
    if (_frame) _frame->finalize();
    _frame.reset();
    skin->finalize();
    _self.release();  // last: it may free this
}

engine::Widget* UIGoodsPanel::getChildByName(const std::string& path) const {
    return _skin ? BasicPanel::child(_skin->getRootNode(), path) : nullptr;
}

void UIGoodsPanel::hide() {
    if (_skin) _skin->setVisible(false);
}

bool UIGoodsPanel::isVisible() const { return _skin && _skin->isVisible(); }

// Fills the popup for one item and shows it. The shop row is needed in both modes, and it is
// looked up before anything changes, so an item that is not sold leaves the popup as it was.
void UIGoodsPanel::show(int64_t typeId, int mode) {
    BasicPanel* owner = _owner.get();
    if (!_skin || !owner) return;
    component::UiServices& services = _game.uiServices();
    const ConfigRow shop = services.configData.getInfoFindByOneKey("ShopConfig", "itemID", Value(typeId));
    if (!shop) {
        framework::logger::info("UIGoodsPanel: item %d is not sold", static_cast<int>(typeId));
        return;
    }
    _typeId = typeId;
    _mode = mode;
    _shopId = shop.getInt("ID");
    _price = shop.getInt("goldprice");
    // A use sent before this call must not close the popup in its new state.
    _useSent = false;
    const bool buying = mode == BUY_MODE;
    if (_frame) _frame->setTitle(word(buying ? BUY_TITLE : USE_TITLE));
    _skin->setVisible(true);
    if (engine::Node* labels = getChildByName("mainPanel/Panel_num")) {
        for (const auto& label : labels->getChildren()) {
            const bool useLabel = label->getName() == "useTxt" || label->getName() == "useLab";
            // Buying hides useTxt and useLab and shows the other labels; using does the reverse.
            label->setVisible(useLabel != buying);
        }
    }
    if (auto* button = dynamic_cast<engine::Button*>(getChildByName("mainPanel/Button_buy")))
        button->setTitleText(buying ? "购买" : "使用");
    const ConfigRow item = services.configData.getConfigById("ItemConfig", Value(typeId));
    engine::Node* labels = getChildByName("mainPanel/Panel_num");
    BasicPanel::setText(labels, "oneLab", std::to_string(_price));
    BasicPanel::setText(labels, "haveLab", std::to_string(GoldCheck::getGold(*owner)));
    engine::Node* goods = getChildByName("mainPanel/Panel_goods");
    BasicPanel::setText(goods, "Label_name", item.getText("name"));
    BasicPanel::setText(goods, "Label_desc", item.getText("info"));
    const Value icon = Value::map({{"power", GamePowerConfig::Item}, {"typeid", typeId}, {"num", 1}});
    // The icon is made on the first fill and only given new data afterwards.
    if (_icon) {
        _icon->updateData(icon);
    } else if (engine::Widget* holder = BasicPanel::child(goods, "Image_icon")) {
        _icon = engine::make<component::UIIcon>(services, holder, icon);
    }
    const auto* items = owner->proxy<ItemProxy>();
    const int owned = static_cast<int>(items ? items->getItemNumByType(typeId) : 0);
    // The upper end of the slider: a fixed cap when buying, the owned number when using, which is
    // 0 without an item store.
    const int most = buying ? MAX_BUY : owned;
    if (!_slider) {
        if (engine::Widget* place = getChildByName("mainPanel/Panel_control")) {
            _slider = engine::make<component::UIMoveBtn>(
                services, place,
                component::MoveBtnConfig{most, engine::Callback::of<&UIGoodsPanel::onCount>(this)});
            _slider->setPos(0, 0);
        }
    }
    // Buying starts at one, using at all that is owned.
    if (_slider) _slider->setEnterCount(most, buying);
}

// Takes each number the slider reports and keeps it for the next request. Both number labels are
// written whatever the mode, since show has already hidden the one that does not apply. With a
// price of 20 and a count of 3, allLab reads 60.
void UIGoodsPanel::onCount(const Value& count) {
    _count = count.asInt();
    engine::Node* labels = getChildByName("mainPanel/Panel_num");
    BasicPanel::setText(labels, "useLab", std::to_string(_count));
    BasicPanel::setText(labels, "numLab", std::to_string(_count));
    BasicPanel::setText(labels, "allLab", std::to_string(_count * _price));
}

void UIGoodsPanel::onButtonTouch() {
    BasicPanel* owner = _owner.get();
    auto* items = owner ? owner->proxy<ItemProxy>() : nullptr;
    if (!items) return;
    if (_mode == BUY_MODE) {
        // Buying names the shop row's ID, while using names the item type.
        items->onTriggerNet100008Req(Value::map({{"id", _shopId}, {"num", _count}}));
    } else {
        // Set before the request goes out, so that an update arriving during the call is already
        // taken as its answer.
        _useSent = true;
        items->onTriggerNet90001Req(Value::map({{"typeId", _typeId}, {"num", _count}}));
    }
}

void UIGoodsPanel::onBuyGoodsResp(const Value& reply) {
    // A refused purchase leaves the popup open with its count unchanged.
    if (framework::replyCode(reply) != 0) return;
    if (BasicPanel* owner = _owner.get()) owner->showSysMessage(word(BOUGHT_TEXT));
    hide();
}

// The item store speaks after a use only when it succeeded.
void UIGoodsPanel::onItemInfoUpdate() {
    // The store's item event can also come from other changes; without a use under way it is
    // ignored.
    if (!_useSent) return;
    // Cleared so that the next item update does not repeat the message.
    _useSent = false;
    if (BasicPanel* owner = _owner.get()) owner->showSysMessage(word(USED_TEXT));
    hide();
}

}  // namespace game
