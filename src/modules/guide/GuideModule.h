#pragma once
// The tutorial's overlay: a free-level module on the top layer that leaves
// the screens beneath visible, takes every touch while shown, and draws what
// the running guide's steps ask (GuideView). Guides open and close it by the
// module events; while shown it replays the adviser's entrance at every
// scene entry.
#include "framework/module/BasicModule.h"

namespace game {

class GuideView;

class GuideModule : public framework::BasicModule {
public:
    explicit GuideModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;
    void onSceneEnter();

    GuideView* getGuideView() const;
};

}  // namespace game
