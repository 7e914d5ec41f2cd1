#pragma once
// The legion hall: the legion's name, level and build points, the day's
// contributions of gold and the five resources, and the leader's level-up.
// The module hears the hall's two replies itself, before the legion store
// keeps them, and hands on only the accepted ones.
#include <cstdint>

#include "framework/module/BasicModule.h"

namespace game {

class LegionHallView;

class LegionHallModule : public framework::BasicModule {
public:
    static constexpr int LEGION_MODULE = 22;
    static constexpr int64_t HALL_CMD = 220007;
    static constexpr int64_t CONTRIBUTE_CMD = 220008;

    explicit LegionHallModule(const std::string& stateName);

    void initModule() override;
    LegionHallView* getLegionHallView() const;

private:
    void onHallResp(const engine::Value& reply);
    void onContributeResp(const engine::Value& reply);
};

}  // namespace game
