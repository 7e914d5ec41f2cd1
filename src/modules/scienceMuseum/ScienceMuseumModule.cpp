#include "modules/scienceMuseum/ScienceMuseumModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "modules/scienceMuseum/event/ScienceMuseumEvent.h"
#include "modules/scienceMuseum/view/ScienceMuseumView.h"

namespace game {

namespace {

constexpr int64_t ITEM_MODULE = 9;
constexpr int64_t ITEM_USE_CMD = 90001;
constexpr int64_t SHOP_MODULE = 10;
constexpr int64_t ITEM_BUY_CMD = 100007;

}  // namespace

ScienceMuseumModule::ScienceMuseumModule(const std::string& stateName)
    : BasicModule(stateName, "ScienceMuseumModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

ScienceMuseumView* ScienceMuseumModule::getScienceMuseumView() const {
    return static_cast<ScienceMuseumView*>(getView());
}

void ScienceMuseumModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<ScienceMuseumView>(
        engine::RefPtr<engine::Node>(getRootNode())));
    addEventListener(engine::Value(ITEM_MODULE), engine::Value(ITEM_USE_CMD),
                     engine::Callback::of<&ScienceMuseumModule::onItemUseResp>(this));
    addEventListener(engine::Value(SHOP_MODULE), engine::Value(ITEM_BUY_CMD),
                     engine::Callback::of<&ScienceMuseumModule::onItemBuyResp>(this));
}

void ScienceMuseumModule::onItemUseResp(const engine::Value& reply) {
    if (framework::replySucceeded(reply)) showSysMessage(getTextWord(ITEM_USED_TEXT));
}

void ScienceMuseumModule::onItemBuyResp(const engine::Value& reply) {
    if (framework::replySucceeded(reply)) showSysMessage(getTextWord(ITEM_BOUGHT_TEXT));
}

}  // namespace game
