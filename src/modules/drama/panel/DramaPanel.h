#pragma once
// The opening story's panel: the title (text 20) and six lines (texts 21 to
// 26) typed one character every 100 ms, each line centred on the 640-point
// design width by its full text. Taps do nothing while it types; after the
// last line a tap ends the story 30 ms later, and taps within those 30 ms
// replace the pending end rather than adding one.
#include <string>

#include "framework/module/BasicPanel.h"

namespace game {

class DramaPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "DramaPanel";
    static constexpr int TITLE_TEXT = 20;
    static constexpr int LINE_COUNT = 6;
    static constexpr double DESIGN_CENTRE_X = 320;
    static constexpr int MAIN_PANEL_Z = 100;
    static constexpr int END_DELAY_MS = 30;

    DramaPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "DramaPanel") {}

    void initPanel() override;
    void registerEvents() override;

    void addDramaHead();
    // Types the next content line, or marks the story ended after the last.
    void addNextLine();
    void nextOneWordLine();
    void endDrama();
    bool isDramaEnded() {
        GC_PANEL_GUARD(false);
        return _isEnded;
    }

private:
    // The line typed last: 0 the title, 1 to 6 the content labels.
    int _line = 0;
    bool _isEnded = false;
};

}  // namespace game
