#pragma once
// The base of every guide step: the step record's fields (copied, since a
// data-level step takes over the names of the step after it), its place in
// the guide, and entry and finalisation. The guide enters a step with
// enter(), which runs the kind's entry and then the record's entry additions.
//
// finalize() (the guide's end) cancels every timer the step owns, so a
// finalised step neither draws nor advances its guide.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/manager/guide/GuideStepData.h"

namespace game {

class Guide;

class GuideAction : public engine::Ref {
public:
    explicit GuideAction(const GuideStepData& data, std::string kind = "GuideAction");

    // Runs the kind's entry (onEnter), then the record's entry additions.
    void enter(Guide& guide);
    // Once, when the guide starts, before any step runs.
    virtual void prepare(Guide&) {}
    virtual void finalize();
    // Resets the overlay's drawings and lets the guide advance.
    void nextAction();
    void sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                          const engine::Value& data = engine::Value());

    const std::string& name() const { return _data.name; }
    const GuideStepData& data() const { return _data; }

    std::string info;
    std::optional<std::string> moduleName;
    std::optional<std::string> panelName;
    std::optional<std::string> widgetName;
    std::optional<std::string> nextWidget;
    bool directGetWidget = false;
    bool isShowArrow = false;
    std::optional<double> arrowDir;
    std::optional<std::string> openIconName;
    engine::Value callbackArg;
    bool isTouchCall = true;
    std::optional<double> delayTime;
    double delayTimePre = 0;
    double delayNextActionTime = 0;
    std::optional<int64_t> delayFlyTime;
    int actionStep = 0;
    bool isFinalize = false;

protected:
    virtual void onEnter(Guide& guide);

    Guide* _guide = nullptr;
    const GuideStepData& _data;
};

}  // namespace game
