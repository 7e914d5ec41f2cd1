/*
 * Connects the campaign region view to the stores and to the module system. The dungeon,
 * expedition and role listeners each forward to the view method of the same name, and opening the
 * module refreshes the list without waiting for an update. Open requests go through
 * CampaignOpenRequest when they are maps of fields, and to the base class otherwise.
 */
#include "modules/region/RegionModule.h"

#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "modules/region/CampaignOpenRequest.h"
#include "modules/region/event/RegionEvent.h"
#include "modules/region/view/RegionView.h"

namespace game {

using engine::Value;

RegionModule::RegionModule(const std::string& stateName) : BasicModule(stateName, "RegionModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

RegionView* RegionModule::getRegionView() const { return static_cast<RegionView*>(getView()); }

void RegionModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<RegionView>(engine::RefPtr<engine::Node>(getRootNode())));
    // The listeners come after setView because their handlers call through getRegionView()
    // unchecked.
    addProxyEventListener(std::string(GameProxys::Dungeon),
                          std::string(AppEvent::PROXY_DUNGEON_LIST_INFO_UPDATE),
                          engine::Callback::of<&RegionModule::onDungeonListUpdate>(this));
    addProxyEventListener(std::string(GameProxys::LimitExp),
                          std::string(AppEvent::PROXY_LIMIT_INFO_UPDATE),
                          engine::Callback::of<&RegionModule::onLimitInfoUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Role),
                          std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          engine::Callback::of<&RegionModule::onRoleInfoUpdate>(this));
}

void RegionModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getRegionView()->onDungeonListUpdate();
}

void RegionModule::onShowOtherHandler(const Value& request) {
    // A plain value, such as the bare name CampaignOpenRequest::open hands back for a request
    // without an id, must end in the base class here.
    if (!request.isMap()) return BasicModule::onShowOtherHandler(request);
    CampaignOpenRequest::open(*this, request, "RegionPanel");
}

void RegionModule::onDungeonListUpdate() { getRegionView()->onDungeonListUpdate(); }

void RegionModule::onLimitInfoUpdate() { getRegionView()->onLimitInfoUpdate(); }

void RegionModule::onRoleInfoUpdate() { getRegionView()->onRoleInfoUpdate(); }

}  // namespace game
