#pragma once
// The legion dungeon screen: one chapter of the legion dungeon (the one the
// combat centre made current in DungeonXProxy) as a scrolling map of its
// five strongholds. It sends nothing on opening: it draws what the store
// holds and redraws on the store's event updates while it is on screen; a
// stronghold's box is opened from the map, an open stronghold fought from
// the city panel's troop set-up (type 6).
//
// The ask road (ASKCHALLENGE_REQ, then the store's one answer to it) opens
// the troop screen on the remembered chapter's event, as OPEN_TEAMMODULE
// does at once.
#include <optional>

#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class DungeonXView;

class DungeonXModule : public framework::BasicModule {
public:
    static constexpr int64_t LEGION_BATTLE = 6;

    explicit DungeonXModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    void onEventUpdate();
    void onBoxUpdate(const engine::Value& event);
    void onEventAnswer(const engine::Value& reply);
    void onAskChallengeReq(const engine::Value& sender);
    void onOpenTeamModule();

    DungeonXView* getDungeonXView() const;
    // The chapter drawn last.
    std::optional<int64_t> getShownChapter() const { return _chapterId; }

private:
    void drawCurrentChapter();

    std::optional<int64_t> _chapterId;
    engine::Value _askSender;
};

}  // namespace game
