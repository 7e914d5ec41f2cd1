#pragma once
// The opening story's view: its one panel, shown as the view is built.
#include "framework/module/BasicView.h"

namespace game {

class DramaPanel;

class DramaView : public framework::BasicView {
public:
    explicit DramaView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "DramaView") {}

    DramaPanel* getDramaPanel();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
