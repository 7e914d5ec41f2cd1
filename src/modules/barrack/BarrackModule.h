#pragma once
// The screen of the city's three production buildings besides the academy:
// the barracks (soldiers), the drill ground (better soldiers made from the
// type below) and the workshop (items). It always works on the building the
// Building proxy views, which the opener sets first; it opens over other
// screens, full screen, sliding in from the left. Item replies (M9 C90001
// use, M10 C100007 buy and use) are answered with their success toast while
// the screen is shown, whoever sent them.
#include "framework/module/BasicModule.h"

namespace game {

class BarrackView;

class BarrackModule : public framework::BasicModule {
public:
    static constexpr const char* OPEN_SOUND = "yx01";

    explicit BarrackModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    void onProductionReq(const engine::Value& record);

    BarrackView* getBarrackView() const;
};

}  // namespace game
