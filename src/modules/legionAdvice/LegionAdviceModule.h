#pragma once
// The legion's intelligence: the legion's battle reports and its members'
// events, two tabs of records that nothing but the tabs and the close
// button answers. Every open asks the server again (220300); the legion
// store keeps the answer, newest first, and its event redraws the tab shown.
#include <cstdint>

#include "framework/module/BasicModule.h"

namespace game {

class LegionAdviceView;

class LegionAdviceModule : public framework::BasicModule {
public:
    static constexpr int LEGION_MODULE = 22;
    static constexpr int64_t ADVICE_CMD = 220300;

    explicit LegionAdviceModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    LegionAdviceView* getLegionAdviceView() const;

private:
    void onAdviceInfoUpdate();
};

}  // namespace game
