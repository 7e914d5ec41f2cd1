#pragma once
// The UI kit's services over a rendered scene: layouts from res/ (and test
// layouts from tests/data/ui), the generated atlases and sounds, timers on
// the director's scheduler, a recording audio backend, the shipped design
// tables, a seeded random generator and the two skeleton pools.
#include <gtest/gtest.h>

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/WidgetPath.h"
#include "game/manager/AudioManager.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace frameworktest {

class UiKitFixture : public ::testing::Test {
protected:
    UiKitFixture() { timers.init(); }
    ~UiKitFixture() override {
        timers.finalize();
        engine::Graveyard::sweep();
    }
    // Frames of 10 ms.
    void stepMs(int ms) {
        for (int done = 0; done < ms; done += 10) stage.director.stepFrame(0.010);
    }
    // The centre of a node in world space, where a finger would press it.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // A tap on the widget at that slash path under `root`, delivered in the next frame.
    void tapPath(engine::Widget* root, const std::string& path) {
        engine::Widget* widget = engine::findWidgetByPath(root, path);
        ASSERT_NE(widget, nullptr) << path;
        stage.director.getTouchDispatcher().tap(centreOf(widget));
        stage.director.stepFrame(0.010);
    }

    // The renderer's director, caches and running scene, over the resource search path.
    struct Stage : testsupport::HeadlessRender {
        Stage() {
            files.setSearchPaths({testsupport::binaryDir() + "/generated-res",
                                  testsupport::sourceDir() + "/res",
                                  testsupport::sourceDir() + "/tests/data/ui"});
            graphics.setFileUtils(files);
        }
        engine::FileUtils files;
    } stage;
    testsupport::LogCapture log;
    engine::NullAudioBackend* backend = new engine::NullAudioBackend();
    engine::AudioEngine audioEngine{stage.files, stage.director.getMainQueue(),
                                    std::unique_ptr<engine::AudioBackend>(backend)};
    game::GameConfig config{0, "desktop"};
    game::AudioManager audio{audioEngine, config, stage.director.getClock()};
    game::TimerManager timers{stage.director.getScheduler()};
    engine::LayoutReader reader{stage.files};
    game::TextureManager textures{stage.files, stage.graphics, timers};
    engine::RefPtr<component::ComponentUtils> utils =
        engine::make<component::ComponentUtils>(timers, audio, config, reader.animations());
    game::ConfigDataManager configData{game::tablesOnSearchPath(stage.files)};
    game::FilterWordManager filterWords{configData};
    std::mt19937 random{20261220};
    engine::RefPtr<component::SpineModelPool> spineModels =
        engine::make<component::SpineModelPool>(timers, stage.files, stage.director.getClock());
    engine::RefPtr<component::SpineEffectPool> spineEffects =
        engine::make<component::SpineEffectPool>(timers, stage.files, stage.director.getClock());
    component::UiServices services{reader,      textures,     timers,       *utils,
                                   stage.files, audio,        filterWords,  configData,
                                   random,      *spineModels, *spineEffects};
};

}  // namespace frameworktest
