#pragma once
// A guide record and a step record as the tutorial scripts under
// "res/guideData" give them (docs/guide-data.md). Both are plain data read
// once per name; every start of a guide makes fresh step objects from them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace game {

// What a step does beyond its kind, on entering or on completion.
enum class GuideOp {
    OpenModule,         // module-open event of `module`, without its opening animation
    FetchChapter,       // asks the campaign for the detail of chapter `id`
    OpenNewestChapter,  // opens the campaign on the chapter with the highest id
    Jump,               // the module-jump service to `module` (and `panel`)
    HideModule,         // module-close event of `module`
    HidePanel,          // hides `panel` of `module`
    CentreOnBandit,     // centres the world map on one bandit camp
    ClearSource,        // forgets the screen `module` was opened from
    PlaySound,          // plays the effect `sound`
    ShowPanelPage,      // shows `panel` of `module` at `page`
};

struct GuideAddition {
    GuideOp op = GuideOp::OpenModule;
    std::string module;
    std::string panel;
    std::string sound;
    std::string replaces;  // ShowPanelPage: the panel shown in its place
    int64_t id = 0;        // FetchChapter
    int64_t page = 0;      // ShowPanelPage
    bool isPerLoad = false;  // Jump
    int64_t delayMs = 0;   // run this much later
};

struct GuideStepData {
    std::string name;  // as a guide lists it: "newD.GuideAction401", "MoveSceneAction"
    std::string kind;  // a kind of the step registry
    std::string info;
    std::optional<std::string> moduleName;
    std::optional<std::string> panelName;
    std::optional<std::string> widgetName;
    std::optional<std::string> nextWidget;
    bool directGetWidget = false;
    std::optional<bool> isShowArrow;
    std::optional<double> arrowDir;
    std::optional<std::string> openIconName;
    engine::Value callbackArg;  // null: the target gets no argument
    std::optional<bool> isTouchCall;
    std::optional<double> delayTime;
    std::optional<double> delayTimePre;
    std::optional<double> delayNextActionTime;
    std::optional<int64_t> delayFlyTime;
    // The step points at an empty city plot chosen when its guide starts:
    // 12 an index above 7, 1 an index of 7 or below (falling back on that
    // number), 0 any (falling back on 8).
    std::optional<int64_t> emptyPlot;
    std::vector<GuideAddition> onEnter;
    std::vector<GuideAddition> onComplete;
};

struct GuideRecord {
    int id = 0;
    std::vector<std::string> steps;  // step names in order; a name may repeat
};

}  // namespace game
