#pragma once
// The quest screen: the main line and the exploits as the two tabs of one
// frame, with the daily and daily-activity panels shown only when an open
// request names them. Every open lands on the main line and recounts the
// tab badges; the quest store's change event redraws the tab shown, and an
// exploit box the server opened is recorded in the store before the
// exploit tab is drawn again. While the screen is hidden neither reaches
// it: the next open draws from the store as it stands, and a box opened
// meanwhile is known again from the next role data.
#include "framework/module/BasicModule.h"

namespace game {

class TaskView;

class TaskModule : public framework::BasicModule {
public:
    static constexpr int MODULE = 19;
    static constexpr int64_t OPEN_BOX = 190004;

    explicit TaskModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    // The panels' request goes out as it came, with whatever it carries.
    void onShowOtherHandler(const engine::Value& request) override;
    TaskView* getTaskView() const;

private:
    void onUpdateTaskInfoResp(const engine::Value& data);
    void onOpenBoxResp(const engine::Value& reply);
};

}  // namespace game
