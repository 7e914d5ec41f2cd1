/*
 * Turns one open request into a module-open event. A request without an id goes back to the
 * opener, the limited expedition gets an event of its own, and the rest set the dungeon store's
 * choice first and then open the dungeon module.
 */
#include "modules/region/CampaignOpenRequest.h"

#include "framework/module/BasicModule.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/proxy/DungeonProxy.h"

namespace game {

using engine::Value;

void CampaignOpenRequest::open(framework::BasicModule& opener, const Value& request,
                               std::string_view adventurePanel) {
    const Value back = Value::map({{"panelName", std::string(adventurePanel)}});
    if (!request.has("id")) {
        // Only the name is passed, not the map: RegionModule::onShowOtherHandler sends maps back
        // here, so the whole request would recurse without end.
        opener.onShowOtherHandler(request["name"]);
        return;
    }
    const int64_t id = request["id"].asInt();
    if (id == LIMITED_EXPEDITION) {
        opener.sendNotification(Value(AppEvent::MODULE_EVENT), Value(AppEvent::MODULE_OPEN_EVENT),
                                Value::map({{"moduleName", ModuleName::LimitExpModule},
                                            {"srcModule", opener.name},
                                            {"srcExtraMsg", back}}));
        return;
    }
    const int64_t type = request["type"].asInt();
    if (auto* dungeons = opener.proxy<DungeonProxy>()) {
        dungeons->setCurrType(id, type);
        if (type == ADVENTURE) dungeons->setExploreIndex(request["index"].asInt());
    }
    Value record = Value::map({{"moduleName", ModuleName::DungeonModule},
                               {"extraMsg", Value::map({{"info", request["info"]}})},
                               {"srcModule", opener.name}});
    // Here only an adventure names the panel to return to; a chapter's record goes without
    // srcExtraMsg.
    if (type == ADVENTURE) record.set("srcExtraMsg", back);
    opener.sendNotification(Value(AppEvent::MODULE_EVENT), Value(AppEvent::MODULE_OPEN_EVENT),
                            record);
}

}  // namespace game
