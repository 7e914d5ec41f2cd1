/*
 * Draws the loader's effects, version line, progress bar and download size. initPanel swaps the
 * layout's bar for a timer and hides the status nodes; setProgress then moves the bar and, once a
 * size is known, refreshes the size line through setUpdateFileSize. The size is kept in _fileSize,
 * so progress calls need not carry it.
 */
#include "modules/loader/panel/LoaderPanel.h"

#include "component/ComponentUtils.h"
#include "engine/draw/ProgressActions.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/TextWords.h"
#include "modules/loader/view/LoaderView.h"

namespace game {

void LoaderPanel::initPanel() {
    BasicPanel::initPanel();
    Game* game = gameOf(getView().getState());
    // The view must be a LoaderView, as the cast is unchecked; the mode is read once and kept.
    _isUpdateLoader = static_cast<LoaderView&>(getView()).isUpdateLoader();
    engine::Node* bgPanel = getChildByName("bgPanel");
    for (const char* effect : {"rgb-piantou-kaiji", "rgb-logo"}) {
        _effects.push_back(component::UICCBLayer::create(game->services().files(), effect, bgPanel));
    }
    game->services().timerManager().addOnce(EFFECT_PAUSE_MS, take<&LoaderPanel::pauseEffects>(), this);
    if (auto* version = child<engine::Text>("versionTxt")) {
        version->setString(framework::formatPrintf(getTextWord(116), {engine::Value(game->versionManager().getVersionStr())})
                               .value_or(""));
    }
    auto* bar = child<engine::LoadingBar>("mainPanel/stateBar");
    _bar = component::ComponentUtils::addProgressbar(game->uiServices(), bar, BAR_IMAGE);
    if (_bar) _bar->setPercentage(0);
    // stateTxt stays hidden until setUpdateFileSize has a size to write in it.
    for (const char* hidden : {"mainPanel/stateImg", "mainPanel/stateTxt"}) {
        if (engine::Node* node = getChildByName(hidden)) node->setVisible(false);
    }
}

void LoaderPanel::finalize() {
    for (const auto& effect : _effects) effect->finalize();
    // Emptied as well as finalized, so a later pauseEffects finds nothing to pause.
    _effects.clear();
    _bar = nullptr;
    BasicPanel::finalize();
}

void LoaderPanel::pauseEffects() {
    GC_PANEL_GUARD();
    for (const auto& effect : _effects) effect->pause();
}

void LoaderPanel::setProgress(double percent, bool noAction, double delay) {
    GC_PANEL_GUARD();
    if (_bar) {
        // Stops a run still under way, so two actions do not pull at the bar; the new run starts
        // from the percentage now shown.
        _bar->stopAllActions();
        if (noAction) {
            _bar->setPercentage(percent);
        } else {
            // Update mode takes 0.02 seconds whatever the caller asks. Otherwise -1 gives 0.2,
            // while 0 or 1.5 is used as given.
            const double seconds = _isUpdateLoader ? UPDATE_LOADER_DELAY : delay < 0 ? DEFAULT_DELAY : delay;
            _bar->runAction(engine::ProgressFromTo::create(seconds, _bar->getPercentage(), percent));
        }
    }
    if (_fileSize) setUpdateFileSize(*_fileSize, percent);
}

void LoaderPanel::setUpdateFileSize(const engine::Value& bytes, double percent) {
    GC_PANEL_GUARD();
    if (!_isUpdateLoader) return;
    // Kept before the text node is looked up, so the size is remembered even if the layout has no
    // such line.
    _fileSize = bytes;
    auto* line = child<engine::Text>("mainPanel/stateTxt");
    if (!line) return;
    Game* game = gameOf(getView().getState());
    // Bytes to megabytes: 5242880 gives 5.0. The percentage below loses its fraction, so 42.9 is
    // shown as 42.
    const double megabytes = bytes.asReal(0) / 1024 / 1024;
    line->setString(framework::formatPrintf(getTextWord(114), {engine::Value(game->versionManager().getVersionStr()),
                                                               engine::Value(megabytes),
                                                               engine::Value(static_cast<int64_t>(percent))})
                        .value_or(""));
    line->setVisible(true);
}

void LoaderPanel::setStateLabel(const std::string& /*text*/) { GC_PANEL_GUARD(); }

}  // namespace game
