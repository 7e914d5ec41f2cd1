#pragma once
// The slot machine of a slot-machine activity, opened by the activity
// centre: one free pull a day, then single or ten pulls for gold, each one
// result combination the server picks. The module sends the pulls (230003)
// and hands the activity store's PROXY_LABA_INFO to the view while shown:
// true after an accepted pull (a result to play), false after the daily
// reset (the controls only).
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class PullBarActivityView;

class PullBarActivityModule : public framework::BasicModule {
public:
    explicit PullBarActivityModule(const std::string& stateName);
    void initModule() override;
    PullBarActivityView* getPullBarActivityView() const;

    void onDrawReq(const engine::Value& record);
    void onLabaInfo(const engine::Value& played);
};

}  // namespace game
