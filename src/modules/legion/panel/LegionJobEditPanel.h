#pragma once
// The leader's names for the four custom jobs, each line with the count of
// members holding the job. A slot the legion's level has not opened shows
// the level that opens it and takes no touches. OK sends every name that
// differs from the stored one (an emptied entry as an empty name), and the
// request goes out even when nothing changed; the panel stays open.
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionJobEditPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionJobEditPanel";
    static constexpr int CONTENT_HEIGHT = 680;
    static constexpr int TITLE_TEXT = 3019;
    static constexpr int NAME_PLACEHOLDER_TEXT = 3105;
    static constexpr int SLOTS = 4;
    static constexpr int NAME_LENGTH = 4;

    LegionJobEditPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "LegionJobEditPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

private:
    void onOkTap();
    void onCancelTap();

    std::array<engine::RefPtr<engine::EditBox>, SLOTS> _entries;
};

}  // namespace game
