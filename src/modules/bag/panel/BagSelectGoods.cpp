/*
 * Fills the dialog from the tapped item and turns the slider's count into one use request.
 * onShowHandler() stores the item's id and row, draws its texts and icon and gives the slider the
 * owned count. The slider calls back into onCountChange(), which keeps _useCount, the button state
 * and the number text in step. onUseTouch() then sends the values those two left behind, so it
 * reads nothing from the widgets.
 */
#include "modules/bag/panel/BagSelectGoods.h"

#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/proxy/ItemProxy.h"
#include "modules/bag/event/BagEvent.h"

namespace game {

using engine::Value;

void BagSelectGoods::finalize() {
    // Both components exist only after a show that found their holders, hence the null checks.
    // They are finalized while still referenced, and the base panel goes last.
    if (_slider) _slider->finalize();
    if (_icon) _icon->finalize();
    _slider = nullptr;
    _icon = nullptr;
    BasicPanel::finalize();
}

void BagSelectGoods::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    if (auto* use = child<engine::Widget>("Panel_2/useBtn")) {
        storeWidget("useBtn", use);
        addTouchEventListener(use, take<&BagSelectGoods::onUseTouch>());
    }
}

void BagSelectGoods::onShowHandler(const Value& data) {
    Game* game = gameOf(getView().getState());
    auto* items = proxy<ItemProxy>();
    if (!game || !items) return;
    const Value info = data["info"];
    _typeId = info["ID"].asInt();
    _index = data["index"].asInt();
    const int64_t owned = items->getItemNumByType(_typeId);
    setText("Panel_2/descripe", info["info"].asText());
    if (auto* name = child<engine::Text>("Panel_2/nameTxt")) {
        name->setString(info["name"].asText());
        name->setTextColor(
            engine::Color4B(framework::ColorUtils::getColorByQuality(info["color"].asInt32())
                                .value_or(framework::ColorUtils::wordWhiteColor),
                            255));
    }
    const Value icon = Value::map({{"power", GamePowerConfig::Item},
                                   {"typeid", data["data"]["typeid"]},
                                   {"num", data["data"]["num"]}});
    // A later show feeds the existing icon the new record, so icons don't pile up in the holder.
    if (_icon) {
        _icon->updateData(icon);
    } else if (engine::Node* holder = getChildByName("Panel_2/Image_11")) {
        _icon = engine::make<component::UIIcon>(game->uiServices(), holder, icon);
    }
    const int count = static_cast<int>(owned);
    if (_slider) {
        _slider->setEnterCount(count);
    } else if (engine::Node* container = getChildByName("Panel_2/container")) {
        _slider = engine::make<component::UIMoveBtn>(
            game->uiServices(), container,
            component::MoveBtnConfig{count, take<&BagSelectGoods::onCountChange>()});
        _slider->setPos(0, 0);
    }
}

int64_t BagSelectGoods::getUseCount() {
    GC_PANEL_GUARD(0);
    return _useCount;
}

component::UIMoveBtn* BagSelectGoods::getSlider() {
    GC_PANEL_GUARD(nullptr);
    return _slider.get();
}

void BagSelectGoods::onCountChange(const Value& count) {
    GC_PANEL_GUARD();
    const int64_t c = count.asInt();
    // The stored count is at least 1 for a count of 0: that gives _useCount 1 with the button off,
    // while 7 gives 7 with the button on.
    _useCount = c == 0 ? 1 : c;
    if (auto* use = child<engine::Widget>("Panel_2/useBtn")) {
        use->setEnabled(c != 0);
        use->setBright(c != 0);
    }
    setText("Panel_2/numTxt", std::to_string(_useCount));
}

void BagSelectGoods::onUseTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(BagEvent::ITEM_USE, Value::map({{"typeId", _typeId}, {"num", _useCount}}));
    if (auto* items = proxy<ItemProxy>()) items->setCurIndex(_index);
    hide();
}

}  // namespace game
