// The confirm dialog: its two forms, one callback per box however often its
// buttons are pressed, the z order and the tutorial's hooks, and its look.
#include "component/UIMessageBox.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"

namespace frameworktest {
namespace {

using component::UIMessageBox;

class UIMessageBoxTest : public UiKitFixture {
protected:
    UIMessageBoxTest() {
        // Effects are switched on so that button clicks reach the audio backend, whose call log
        // buttonSounds() reads.
        audio.effectEnable(true);
        layer->setName("uiTopLayer");
        stage.scene->addChild(layer);
    }
    // An open box keeps itself until a button closes it, as the state's boxes do until it ends.
    ~UIMessageBoxTest() override {
        // Boxes that a button closed, or that a test finalized itself, get this call again, so
        // finalize has to bear being repeated.
        for (auto& box : boxes) box->finalize();
    }
    // The reference points to the box and not to the vector's slot, so it stays valid when later
    // boxes make the vector grow.
    UIMessageBox& makeBox() {
        boxes.push_back(engine::make<UIMessageBox>(services, layer.get()));
        return *boxes.back();
    }
    // The callback keeps its own copy of the name and appends it to calls, so a test sees which
    // callbacks ran, how often and in what order.
    engine::Callback record(const std::string& what) {
        return engine::Callback::lambda([this, what] { calls.push_back(what); });
    }
    // Works only once the box is built, as the path is looked up in its skin; tests step 30 ms
    // after show first. It serves for any child of that panel, contentTxt included.
    static engine::Widget* button(UIMessageBox& box, const std::string& name) {
        return box.skin()->getChildByName("UISecLvPanelBg/mainPanel/panel/" + name);
    }
    std::size_t buttonSounds() const {
        std::size_t n = 0;
        for (const std::string& call : backend->calls()) n += call.find("sounds/Button.mp3") != std::string::npos;
        return n;
    }

    engine::RefPtr<engine::Node> layer = engine::Node::create();
    std::vector<engine::RefPtr<UIMessageBox>> boxes;
    std::vector<std::string> calls;
};

TEST_F(UIMessageBoxTest, TheFormFollowsTheOkCallbackAndEachButtonRunsItsOwn) {
    struct Case {
        bool ok, cancel;
        const char* tap;
        std::vector<std::string> expected;
    };
    // The ok callback alone picks the form. Without it the single middOkBtn shows, and a cancel
    // callback given by itself is never run, as the second case shows. With it the pair shows, and
    // a cancel button without a callback simply closes the box.
    for (const Case& c : {Case{false, false, "middOkBtn", {}}, Case{false, true, "middOkBtn", {}},
                          Case{true, false, "cancelBtn", {}}, Case{true, false, "okBtn", {"ok"}},
                          Case{true, true, "cancelBtn", {"cancel"}}, Case{true, true, "okBtn", {"ok"}}}) {
        calls.clear();
        UIMessageBox& box = makeBox();
        box.show("要花费20元宝吗？", c.ok ? record("ok") : engine::Callback(), c.cancel ? record("cancel") : engine::Callback());
        // show does not build the widgets at once; they appear in a later frame, which is why the
        // step comes before any lookup.
        EXPECT_FALSE(box.isBuilt());
        stepMs(30);
        ASSERT_TRUE(box.isBuilt());
        EXPECT_EQ(button(box, "okBtn")->isVisible(), c.ok) << c.tap;
        EXPECT_EQ(button(box, "cancelBtn")->isVisible(), c.ok);
        EXPECT_EQ(button(box, "middOkBtn")->isVisible(), !c.ok);
        tapPath(box.skin()->getRootNode(), std::string("UISecLvPanelBg/mainPanel/panel/") + c.tap);
        EXPECT_EQ(calls, c.expected) << c.tap;
        // Closing has two stages: the box stops being open with the tap, and its widgets are
        // checked as freed after a further 30 ms.
        EXPECT_FALSE(box.isOpen());
        stepMs(30);
        EXPECT_FALSE(box.isBuilt()) << "freed 30 ms after the tap";
    }
    // None of the six boxes leaves a node behind on the layer.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(UIMessageBoxTest, AButtonThatClosedTheBoxLeavesEveryButtonDead) {
    for (const char* second : {"okBtn", "cancelBtn"}) {
        calls.clear();
        UIMessageBox& box = makeBox();
        box.show("确认退出？", record("ok"), record("cancel"));
        stepMs(30);
        // Both widgets are looked up before the first tap, while the box is certainly still built.
        engine::Widget* ok = button(box, "okBtn");
        engine::Widget* other = button(box, second);
        auto& touches = stage.director.getTouchDispatcher();
        touches.tap(centreOf(ok));
        touches.tap(centreOf(other));
        // Both taps are made before this one frame of 10 ms, so the second meets a box that is
        // closed but whose buttons have not had their 30 ms to go away. Neither a repeated ok nor
        // a cancel may add a call.
        stage.director.stepFrame(0.010);
        EXPECT_EQ(calls, std::vector<std::string>{"ok"}) << "then " << second;
    }
    stepMs(20);
    // Four taps were made on two boxes; a dead button must be silent too, so two sounds remain.
    EXPECT_EQ(buttonSounds(), 2u) << "one click per box";
}

TEST_F(UIMessageBoxTest, TitlesTextAndTheFrame) {
    UIMessageBox& plain = makeBox();
    plain.show("一二三四五六七八九十一二三四五六七八九十一二", record("ok"));
    UIMessageBox& titled = makeBox();
    titled.show("好", record("ok"), {}, "购买", "算了");
    stepMs(30);
    // Reads a button's caption; the cast relies on the named widget being a Button.
    auto title = [](UIMessageBox& box, const char* name) {
        return dynamic_cast<engine::Button*>(button(box, name))->getTitleText();
    };
    EXPECT_EQ(title(plain, "okBtn"), "确定");
    EXPECT_EQ(title(plain, "cancelBtn"), "取消");
    EXPECT_EQ(title(titled, "okBtn"), "购买");
    EXPECT_EQ(title(titled, "cancelBtn"), "算了");
    auto* content = dynamic_cast<engine::Text*>(button(plain, "contentTxt"));
    // The text has 22 characters, and the box breaks it after the 20th, leaving two on the second
    // line.
    EXPECT_EQ(content->getString(), "一二三四五六七八九十一二三四五六七八九十\n一二");
    auto* frameTitle = dynamic_cast<engine::Text*>(plain.skin()->getChildByName("UISecLvPanelBg/mainPanel/frameTop/nameTxt"));
    EXPECT_EQ(frameTitle->getString(), "系统信息");
    EXPECT_FALSE(plain.skin()->getChildByName("UISecLvPanelBg/mainPanel/frameTop/closeBtn")->isVisible());
    EXPECT_EQ(plain.skin()->getChildByName("messagePanel"), nullptr) << "the model panel is removed";

    plain.show("again", record("second"));
    EXPECT_EQ(content->getString(), "一二三四五六七八九十一二三四五六七八九十\n一二") << "an open box ignores show";
}

TEST_F(UIMessageBoxTest, TheZOrderActsOnlyBeforeTheBoxIsBuilt) {
    UIMessageBox& early = makeBox();
    early.show("a", record("ok"));
    // Set between show and the build, so the value is waiting when the skin is made. The late box
    // gets the same value after its build and stays at the default.
    early.setLocalZOrder(3000);
    UIMessageBox& late = makeBox();
    late.show("b", record("ok"));
    stepMs(30);
    late.setLocalZOrder(3000);
    EXPECT_EQ(early.skin()->getLocalZOrder(), 3000);
    EXPECT_EQ(late.skin()->getLocalZOrder(), UIMessageBox::DEFAULT_Z);
}

// A view that only holds the panel a box reports to.
class HostView : public framework::BasicView {
public:
    explicit HostView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "HostView") {}
};

TEST_F(UIMessageBoxTest, TheTutorialFindsAndPressesTheOkButton) {
    auto view = framework::BasicView::create<HostView>(engine::Node::create());
    auto panel = engine::make<framework::BasicPanel>(*view, "SpeedUpPanel");
    UIMessageBox& box = makeBox();
    // The panel must be set before the box is built, because that is when the ok button is stored
    // in it under "boxOkBtn".
    box.setPanel(panel.get());
    box.show("加速？", record("ok"));
    EXPECT_EQ(panel->getStoredWidget("boxOkBtn"), nullptr) << "stored when the box is built";
    stepMs(30);
    EXPECT_EQ(box.getOkBtn(), button(box, "okBtn"));
    EXPECT_EQ(panel->getStoredWidget("boxOkBtn"), box.getOkBtn());
    EXPECT_TRUE(component::ComponentUtils::touch(box.getOkBtn(), engine::TouchEventType::Began));
    // The press alone runs nothing; the callback belongs to the end of the touch.
    EXPECT_TRUE(calls.empty());
    component::ComponentUtils::touch(box.getOkBtn(), engine::TouchEventType::Ended);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    // A second release on the closed box, whose widgets are not freed yet, must not run the
    // callback again.
    component::ComponentUtils::touch(box.getOkBtn(), engine::TouchEventType::Ended);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    stepMs(30);
    EXPECT_FALSE(box.isBuilt());
}

TEST_F(UIMessageBoxTest, LooksOfBothForms) {
    makeBox().show("确定要离开军团吗？", record("ok"), record("cancel"));
    stepMs(30);
    ASSERT_FALSE(stage.render("UIMessageBox-ok-cancel").empty());
    // The first box is still open and would appear in the second picture, so it is removed here.
    boxes.back()->finalize();
    makeBox().show("体力不足");
    stepMs(30);
    auto frame = stage.render("UIMessageBox-single-ok");
    ASSERT_FALSE(frame.empty());
}

}  // namespace
}  // namespace frameworktest
