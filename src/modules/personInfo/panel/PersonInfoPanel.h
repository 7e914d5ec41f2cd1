#pragma once
// The commander screen's frame: the full-screen background titled
// "information", its close button (kept as `closeBtn` for the tutorial) and
// the tab strip of the details, skills and buildings tabs (`tabBtn1` to
// `tabBtn3`). Its first show builds the strip with the details tab
// selected; selecting the tab already selected does nothing.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PersonInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PersonInfoPanel";
    static constexpr const char* TITLE_IMAGE = "information";
    static constexpr int DETAILS_TAB_TEXT = 503;
    static constexpr int SKILL_TAB_TEXT = 504;
    static constexpr int BUILD_TAB_TEXT = 505;

    PersonInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "PersonInfoPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void selectDetailsTab();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
