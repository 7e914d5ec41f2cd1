#pragma once
// The loader screen: the opening and logo effects (paused 100 ms after they
// start), the version line, a bar timer in the layout's bar's place that
// fills from the left, and in update-loader mode the size line of the
// download. Status texts are accepted and not drawn.
#include <optional>
#include <vector>

#include "component/UICCBLayer.h"
#include "engine/draw/ProgressTimer.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LoaderPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LoaderPanel";
    static constexpr const char* BAR_IMAGE = "images/loader/Bg_bar2.png";
    static constexpr int EFFECT_PAUSE_MS = 100;
    static constexpr double DEFAULT_DELAY = 0.2;
    static constexpr double UPDATE_LOADER_DELAY = 0.02;

    LoaderPanel(framework::BasicView& view, const std::string& name) : BasicPanel(view, name, engine::Value(), nullptr, false, "LoaderPanel") {}

    void initPanel() override;
    void finalize() override;

    // With noAction the bar jumps; otherwise it runs there in `delay` seconds
    // (below 0: the default). Then the size line shows the percentage.
    void setProgress(double percent, bool noAction = false, double delay = -1);
    // Update-loader mode only: the size line, with the size kept for later refreshes.
    void setUpdateFileSize(const engine::Value& bytes, double percent);
    void setStateLabel(const std::string& text);
    void pauseEffects();

    engine::ProgressTimer* getBar() {
        GC_PANEL_GUARD(nullptr);
        return _bar.get();
    }

private:
    bool _isUpdateLoader = false;
    engine::RefPtr<engine::ProgressTimer> _bar;
    std::vector<engine::RefPtr<component::UICCBLayer>> _effects;
    std::optional<engine::Value> _fileSize;
};

}  // namespace game
