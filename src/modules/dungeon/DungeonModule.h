#pragma once
// The dungeon map screen: one campaign chapter (kind 1) or adventure (kind
// 2) as a scrolling map of its cities with their stars, the star boxes, the
// energy or times left, and the city panel from which a city is fought or
// swept. It opens on the current choice of the campaign's store, draws the
// stored record of the dungeon or asks for it (60001), and redraws on every
// granted record of the dungeon shown; a record the server refused, or one
// of another dungeon, is never drawn.
//
// A purchase of times changes the count only when the server granted it;
// its price box is offered for a granted or a too-poor reply (rs 0 or 2).
// The auto-battle switch of the campaign is off again whenever the module
// is made anew.
#include "framework/module/BasicModule.h"

namespace game {

class DungeonView;

class DungeonModule : public framework::BasicModule {
public:
    static constexpr int64_t CHAPTER = 1, ADVENTURE = 2;
    static constexpr int FIRST_PASS_TEXT = 200107;

    explicit DungeonModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;
    void onHideSelfHandler() override;

    void onGetInfos(const engine::Value& record);
    void onFightOver();
    void onBoxReward(const engine::Value& reply);
    void onResetData(const engine::Value& times);
    void onBuyTimes(const engine::Value& reply);
    void onFirstPass(const engine::Value& reply);
    void onNewGift(const engine::Value& reply);
    void onRoleInfoUpdate();
    // 1 asks the adventure's price, 2 buys.
    void onBuyTimesReq(const engine::Value& type);
    // {boxNum, dungeoId}.
    void onGetRewardReq(const engine::Value& record);

    DungeonView* getDungeonView() const;
    int64_t getShownKind() const { return _kind; }
    int64_t getShownDungeon() const { return _dungeonId; }

private:
    int64_t _kind = CHAPTER;
    int64_t _dungeonId = 0;
    engine::Value _row;  // the opener's design row
};

}  // namespace game
