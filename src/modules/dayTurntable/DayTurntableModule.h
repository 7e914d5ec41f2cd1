#pragma once
// The daily turntable of a turntable activity, opened by the activity
// centre: the day's spending earns draws on a wheel the server draws. The
// module asks the activity's ranking when it opens and every 300 s while
// open, and hands the activity store's draw results and daily reset to the
// panel while it is shown.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class DayTurntableView;

class DayTurntableModule : public framework::BasicModule {
public:
    static constexpr int64_t RANK_INTERVAL_MS = 300000;

    explicit DayTurntableModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;
    DayTurntableView* getDayTurntableView() const;

    void sendRankReq();
    void onDrawResult(const engine::Value& rewards);
    void onDailyReset();
    void onRankData();
};

}  // namespace game
