#pragma once
// The quest screen: the main line in its frame, with the quests' reward
// tips. Every open lands on the main line and recounts the
// tab badges; the quest store's change event redraws the tab shown. While
// the screen is hidden it does not reach it: the next open draws from the
// store as it stands.
#include "framework/module/BasicModule.h"

namespace game {

class TaskView;

class TaskModule : public framework::BasicModule {
public:
    explicit TaskModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    // The panels' request goes out as it came, with whatever it carries.
    void onShowOtherHandler(const engine::Value& request) override;
    TaskView* getTaskView() const;

private:
    void onUpdateTaskInfoResp(const engine::Value& data);
};

}  // namespace game
