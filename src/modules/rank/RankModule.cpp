/*
 * Wires the leaderboard window to its two data sources: rank store updates go to the view, and
 * player card answers go on to the rank panel. initModule has to set the view before it adds the
 * listeners, because both handlers reach straight through getRankView.
 */
#include "modules/rank/RankModule.h"

#include "game/events/AppEvent.h"
#include "modules/rank/panel/RankPanel.h"
#include "modules/rank/view/RankView.h"

namespace game {

RankModule::RankModule(const std::string& stateName) : BasicModule(stateName, "RankModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

RankView* RankModule::getRankView() const { return static_cast<RankView*>(getView()); }

void RankModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<RankView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::Rank), std::string(AppEvent::PROXY_RANK_INFO_UPDATE),
                          engine::Callback::of<&RankModule::onRankInfoUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Chat), std::string(AppEvent::PROXY_GET_CHATPERSON_INFO),
                          engine::Callback::of<&RankModule::onWatchPlayerInfo>(this));
}

void RankModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    // Runs after the base open, so that the view finds the panel in the state the base left it in.
    getRankView()->showAgain();
}

void RankModule::onRankInfoUpdate() { getRankView()->onRankInfoUpdate(); }

void RankModule::onWatchPlayerInfo(const engine::Value& reply) {
    // Only a reply with rs equal to 0 reaches the card; any other result is dropped without a
    // message.
    if (reply["rs"].asInt() == 0) getRankView()->getRankPanel()->onWatchPlayerInfo(reply);
}

}  // namespace game
