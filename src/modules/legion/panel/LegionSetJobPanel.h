#pragma once
// The leader's choice of another member's job: six exclusive boxes, jobs 1
// to 6, each captioned with the job's name, or for an unnamed custom job
// with the level that opens it or the hint that it has no name yet. OK
// appoints the chosen job, the current one included; a job without a name
// is refused with a toast and the panel stays. How many may hold a job is
// the server's to decide.
#include <array>
#include <cstdint>
#include <memory>

#include "component/UICheckBox.h"
#include "component/UIRadioGroup.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionSetJobPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionSetJobPanel";
    static constexpr int CONTENT_HEIGHT = 700;
    static constexpr int TITLE_TEXT = 3113;
    static constexpr int JOBS = 6;
    static constexpr int UNNAMED_TEXT = 3008;
    static constexpr int NOT_NAMED_TEXT = 3009;
    static constexpr int APPOINT = 1;
    static constexpr int CAPTION_FONT = 24;

    LegionSetJobPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "LegionSetJobPanel") {}

    void finalize() override;
    void initPanel() override;
    // The member record the leader chooses a job for.
    void onShowHandler(const engine::Value& record) override;

private:
    void onOkTap();
    void onCancelTap();

    engine::Value _member;
    std::unique_ptr<component::UIRadioGroup> _jobGroup;
    std::array<std::unique_ptr<component::UICheckBox>, JOBS> _captions;
};

}  // namespace game
