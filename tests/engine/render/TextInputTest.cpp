// Typing in a window reaches the edit box that holds the text input focus:
// SDL events are pushed under the dummy video driver and polled by the
// director's input phase, the path a real window takes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/input/TextInputFocus.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/RenderHost.h"
#include "engine/ui/EditBox.h"

namespace engine {
namespace {

// Each test pushes SDL events into the queue, runs one director frame to have them polled, then
// compares the ordered list of strings that the boxes' listeners recorded. Boxes opened or closed
// directly add to the same list, so it shows the order across boxes too.
class TextInputTest : public ::testing::Test {
protected:
    TextInputTest() {
        std::string why;
        backend = SdlRenderBackend::create(SdlBackendOptions{}, &why);
        EXPECT_TRUE(backend) << why;
        // Without a backend the host stays null, which is why each test asserts on host before
        // going further.
        if (backend) host = std::make_unique<RenderHost>(director, *backend);
        director.runWithScene(scene);
    }

    RefPtr<EditBox> addBox(const std::string& name) {
        auto box = EditBox::create({300, 50});
        box->addEventListener([this, name](EditBox* b, EditBoxEventType t) {
            // Indexed by the numeric value of EditBoxEventType, so the order here has to match the
            // enum. Typing h into box a records "a changed:h".
            const char* names[] = {"began", "changed", "ended", "return"};
            events.push_back(name + " " + names[static_cast<int>(t)] + ":" + b->getText());
        });
        scene->addChild(box);
        return box;
    }

    void type(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event is zeroed and the last byte is left out of the copy, so the text stays
        // terminated; longer input is cut.
        std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
    }

    void press(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    void frame() { director.stepFrame(1.0 / 60); }

    // Members are destroyed in reverse order, so the host goes before the backend and director it
    // was built from.
    Director director;
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<RenderHost> host;
    RefPtr<Scene> scene = Scene::create();
    std::vector<std::string> events;
};

TEST_F(TextInputTest, TypingBackspaceAndReturnReachTheEditingBox) {
    ASSERT_TRUE(host);
    auto box = addBox("a");
    type("x");
    // Uses up the x while no box is editing, so it cannot turn up in the text typed later.
    frame();
    EXPECT_TRUE(events.empty()) << "text input is off until a box opens its keyboard";
    EXPECT_FALSE(SDL_IsTextInputActive());

    box->openKeyboard();
    EXPECT_TRUE(SDL_IsTextInputActive());
    type("h");
    type("中");
    // Takes away the whole three-byte character, not its last byte: h中 becomes h.
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN);
    frame();
    // All four inputs are handled in one frame in the order pushed, and return is reported before
    // ended.
    EXPECT_EQ(events, (std::vector<std::string>{"a began:", "a changed:h", "a changed:h中",
                                                "a changed:h", "a return:h", "a ended:h"}));
    EXPECT_FALSE(SDL_IsTextInputActive()) << "return closes the keyboard";
    EXPECT_EQ(TextInputFocus::current(), nullptr);
}

TEST_F(TextInputTest, TheBoxThatOpensTheKeyboardLastTakesTheTyping) {
    ASSERT_TRUE(host);
    auto first = addBox("a");
    auto second = addBox("b");
    first->openKeyboard();
    second->openKeyboard();
    EXPECT_TRUE(SDL_IsTextInputActive()) << "the keyboard stays up across the hand-over";
    type("7");
    frame();
    // The first box ends before the second begins, and the 7 reaches only the second.
    EXPECT_EQ(events,
              (std::vector<std::string>{"a began:", "a ended:", "b began:", "b changed:7"}));
    EXPECT_FALSE(first->isEditing());

    first->closeKeyboard();
    EXPECT_TRUE(second->isEditing()) << "a box that lost the focus cannot take the keyboard down";
    EXPECT_TRUE(SDL_IsTextInputActive());
}

TEST_F(TextInputTest, AnEditingBoxThatLeavesTheSceneTurnsTextInputOff) {
    ASSERT_TRUE(host);
    auto box = addBox("a");
    box->openKeyboard();
    // The local RefPtr keeps the box alive after removal, so it can still be queried below.
    box->removeFromParent();
    EXPECT_EQ(TextInputFocus::current(), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
    type("x");
    press(SDLK_BACKSPACE);
    frame();  // nothing left to receive it
    // Leaving the scene ends the editing without an ended event.
    EXPECT_EQ(events, (std::vector<std::string>{"a began:"}));
    EXPECT_FALSE(box->isEditing());
}

}  // namespace
}  // namespace engine
