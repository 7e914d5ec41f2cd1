#pragma once
// The fourteen counters of the toolbar's feature buttons ("RedPoint"): each
// is worked out from scratch from the data of the proxy that owns the
// feature, whenever that proxy asks. A changed count raises
// PROXY_REDPOINT_UPDATE; an equal one raises nothing. A source proxy that is
// absent, or a list it does not have yet, counts as empty.
#include <array>
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/manager/access/RedPointAccess.h"

namespace game {

class RedPointProxy : public framework::BasicProxy, public RedPointAccess {
public:
    static constexpr int SLOTS = 14;
    struct RedPoint {
        int64_t num = 0;
        int type = 0;
    };

    RedPointProxy();

    void resetAttr() override;

    // Slots 1 to 14, in that order.
    void setToolbarRedPonintInfo() override;
    void checkDungeonRedPoint();
    void checkTeamRedPoint() override;
    void checkTaskRedPoint();
    void checkMailRedPoint();
    void checkBagRedPoint();
    void checkFriendRedPoint();
    void lotteryEquipRedPoint();
    void checkEquiipRedPoint();
    void checkFreeFindBoxRedPoint();
    void checkOrdmamceRedPoint();
    void checkActivityRedPoint();
    void checkThirtyRedPoint();
    void checkActivityLimitRedPoint();
    void checkArmyBigRewardRedPoint();

    void updateRedPointInfo(int slot, int64_t count);
    // Index 0 is slot 1.
    const std::array<RedPoint, SLOTS>& getRedPointInfos() const { return _RedPointInfo; }
    void setTaskInit(bool flag) { _init = flag; }

private:
    std::array<RedPoint, SLOTS> _RedPointInfo{};
    // The task screen's exploits tab has been opened in this run.
    bool _init = false;
};

}  // namespace game
