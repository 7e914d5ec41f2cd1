#pragma once
// The arena reports: the personal and the all-report lists and a report's
// detail. Opened without a parameter (the arena, the line-up screens) it
// shows the personal list and asks for the all-report list's newer reports,
// which the list shows when its tab is next shown. Opened from a chat link
// {type "shares", info: a report detail} it shows only that detail, in
// shared mode. Every report datum and request belongs to the arena store;
// on every showing the lists on show read it again.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class ArenaMailView;

class ArenaMailModule : public framework::BasicModule {
public:
    explicit ArenaMailModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    ArenaMailView* getArenaMailView() const;

    void onReadMailReq(const engine::Value& record);
    void onDeleteMailsReq(const engine::Value& record);
    void onFightAgainReq(const engine::Value& record);
    void onReadMailResp(const engine::Value& detail);
    void onPerMailsUpdate();
};

}  // namespace game
