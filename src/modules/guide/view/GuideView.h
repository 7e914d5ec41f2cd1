#pragma once
// The overlay's view: its one panel, shown as soon as the view is built and
// never hidden, and the drawing operations the guide steps call.
#include "framework/module/BasicView.h"
#include "game/manager/guide/GuideOverlay.h"

namespace game {

class GuidePanel;

class GuideView : public framework::BasicView, public GuideOverlay {
public:
    explicit GuideView(const engine::RefPtr<engine::Node>& root);

    void updateDialogueInfo(const std::string& text, const std::optional<std::string>& iconName,
                            const engine::Callback& completion) override;
    void updateAreaClick(engine::Node* target, const engine::Callback& completion, const std::string& tip,
                         bool move, const std::optional<double>& arrowDir) override;
    void resetView(bool keepArrow = false) override;
    void moveAreaClick() override;
    void onEnterScene();
    // Each time the module opens: the skip button belongs to the new-player tutorial alone.
    void onShow();
    // The module closed: the highlight stops and the mask goes; the drawing stays.
    void onHide();

    GuidePanel* getGuidePanel();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
