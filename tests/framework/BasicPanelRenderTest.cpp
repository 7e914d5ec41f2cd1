// The look of panels built on the base with the UI kit: a full-screen page,
// then a dialog opened over it. The frames are saved under
// <build>/test-frames/ for a look.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "UiKitFixture.h"
#include "component/GameUiKit.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"

namespace frameworktest {
namespace {

// The value true given to the base makes this a full-screen page with a full-screen background.
class ScreensFullPanel : public framework::BasicPanel {
public:
    // getPanel finds the panel by this string; registerPanel is given just the type and no name.
    static constexpr const char* NAME = "ScreensFullPanel";
    ScreensFullPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true)) {}
    // The base goes first so that the title is set on a panel that is already built.
    void initPanel() override {
        BasicPanel::initPanel();
        setTitle(true, "rank", true);
    }
};

// A number in place of true makes the panel a dialog, which opens with a short scaling effect
// instead of standing there at once.
class ScreensDialogPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ScreensDialogPanel";
    ScreensDialogPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(400)) {}
};

class ScreensView : public framework::BasicView {
public:
    explicit ScreensView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "ScreensView") {}

protected:
    void registerPanels() override {
        registerPanel<ScreensFullPanel>();
        registerPanel<ScreensDialogPanel>();
    }
};

class ScreensModule : public framework::BasicModule {
public:
    explicit ScreensModule(const std::string& stateName)
        : BasicModule(stateName, "ScreensModule") {}
    void initModule() override {
        BasicModule::initModule();
        // The view is built on the module's own root node, so its panels are drawn wherever the
        // module is attached.
        setView(
            framework::BasicView::create<ScreensView>(engine::RefPtr<engine::Node>(getRootNode())));
    }
    // The view is still reached after the base has finalized. It exists only once initModule has
    // run, so the module must have been shown before this is called.
    void finalize() override {
        BasicModule::finalize();
        getView()->finalize();
    }
};

class BasicPanelRenderTest : public UiKitFixture {
protected:
    BasicPanelRenderTest() {
        state.uiKit = &kit;
        // The state's layers have to hang in the stage's scene, or a module attached to one of
        // them would not be part of the rendered frame.
        for (auto& [name, layer] : state.layers) stage.scene->addChild(layer);
        stage.director.runWithScene(stage.scene);
        module = engine::make<ScreensModule>(std::string("Scene"));
        module->name = "ScreensModule";
        module->setGameState(&state);
    }
    ~BasicPanelRenderTest() override { module->finalize(); }

    FakeModuleState state;
    component::GameUiKit kit{services};
    // Declared last and so released first, while the kit and the state it points to still exist.
    engine::RefPtr<ScreensModule> module;
};

TEST_F(BasicPanelRenderTest, FullScreenPanelAndADialogOverIt) {
    module->showModule();
    framework::BasicPanel* page = module->getPanel("ScreensFullPanel");
    page->show();
    stepMs(100);
    auto full = stage.render("BasicPanel-full-screen");
    ASSERT_FALSE(full.empty());

    framework::BasicPanel* dialog = module->getPanel("ScreensDialogPanel");
    dialog->show();
    stepMs(150);  // past the 0.1 s opening
    EXPECT_DOUBLE_EQ(dialog->getPanelRoot()->getScale(), 1);
    auto over = stage.render("BasicPanel-dialog-over-full-screen");
    ASSERT_FALSE(over.empty());
    EXPECT_TRUE(page->isVisible());
    // The pointer reads from the buffer of the first frame, so full has to outlive the comparison.
    // The page stays visible underneath; a centre pixel that differs by more than 12 shows that
    // the dialog was really drawn over it.
    const std::uint8_t* before = full.pixel(320, 480);
    EXPECT_FALSE(
        testsupport::pixelNear(over, 320, 480, {before[0], before[1], before[2], 255}, 12));
}

}  // namespace
}  // namespace frameworktest
