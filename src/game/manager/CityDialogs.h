#pragma once
// The dialogs the city's building screens open that other features build:
// the speed-up dialog, the building tip, the resource purchase and the
// recharge prompt. Each opener is optional and set by the feature that
// builds the dialog; a caller that finds one empty logs one line and opens
// nothing. The Game owns the one set; the openers hold no screen state, the
// dialogs they make belong to the screen that asked.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace game {

// Where the speed-up dialog sends the player's choice: useType 1 is the gold
// (or free) finish, 2 + p the item at list position p, useNum of them.
class SpeedUpHost {
public:
    virtual ~SpeedUpHost() = default;
    virtual void onQuickReq(int64_t useType, int64_t cost, const engine::Value& productionInfo,
                            int64_t useNum) = 0;
};

class SpeedUpDialog {
public:
    virtual ~SpeedUpDialog() = default;
    // The building record, its production line (null for an upgrade), extra
    // data of a research (null otherwise) and the timer's full seconds.
    virtual void show(const engine::Value& buildingInfo, const engine::Value& productionInfo,
                      const engine::Value& extraInfo, int64_t maxTime) = 0;
    // Once a second from the screen that owns it.
    virtual void update() = 0;
    virtual bool isVisible() const = 0;
    virtual void finalize() = 0;
};

class BuildingTipDialog {
public:
    virtual ~BuildingTipDialog() = default;
    // Shows the tip for a level row of a building (name, time, icon, needs).
    virtual void updateBuilding(const engine::Value& row) = 0;
    virtual void finalize() = 0;
};

struct CityDialogs {
    // Makes the speed-up dialog of a screen; `building` is true for upgrades.
    std::function<std::unique_ptr<SpeedUpDialog>(framework::BasicPanel& host, SpeedUpHost& requests,
                                                 bool building)>
        showAcceleration;
    std::function<std::unique_ptr<BuildingTipDialog>(framework::BasicPanel& host)> showBuildingTip;
    // The same tip for the next level of a science: updateBuilding takes
    // {info {configData (its MuseumConfig row), scienceLv}, need {time (with
    // the research bonus), reqPrestigeLv, resource [[power, typeid, num]]}}.
    std::function<std::unique_ptr<BuildingTipDialog>(framework::BasicPanel& host)> showScienceTip;
    // Offers the FillListConfig entries of one type; the player's choice
    // comes back through onItemReq as {type 0, itemID, num} or {type 1, id}.
    std::function<void(framework::BasicPanel& host, int64_t fillListType,
                       const engine::Callback& onItemReq)>
        showResourceBuy;
    // The shop's buy dialog for one item, made on the host's root on first need.
    std::function<void(framework::BasicPanel& host, int64_t itemId)> showGoodsBuy;
    // The recharge prompt shown when the player's gold falls short.
    std::function<void(framework::BasicPanel& host)> showRecharge;
};

}  // namespace game
