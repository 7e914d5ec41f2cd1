#pragma once
// The legion melee lobby, opened when a melee status arrives while it is not
// shown (the battle activity store raises the opening event), so a status
// is always stored when it first shows. It tells the server when the player
// enters and leaves the melee scene (30105, scene 2), keeps the best
// line-ups of the sign-up current, stops the status re-ask when it hides,
// and hands the store's melee events to its view.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class WarlordsView;

class WarlordsModule : public framework::BasicModule {
public:
    static constexpr int MELEE_SCENE = 2;
    static constexpr int SCENE_ENTER = 0, SCENE_LEAVE = 1;

    explicit WarlordsModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;
    void onHideSelfHandler() override;
    WarlordsView* getWarlordsView() const;

private:
    void sendScene(int type);
    void onStatus();
    void onMyLegionLists();
    void onLegionLists();
    void onFightInfos();
    void onSignSucceed();
};

}  // namespace game
