#pragma once
// The legion melee battlefield, opened by the battlefield answer of the
// lobby's fight button: the fight reports of the whole server, of the
// player's legion and of the player in three tabs, following the report and
// progress pushes while open. Every opening lands on the whole server's tab.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class WarlordsFieldView;

class WarlordsFieldModule : public framework::BasicModule {
public:
    explicit WarlordsFieldModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    WarlordsFieldView* getWarlordsFieldView() const;

private:
    void onFightInfosChange();
    void onComBatProgress();
};

}  // namespace game
