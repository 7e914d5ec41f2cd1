#pragma once
// The friend picker of the private tab, in a dialog: the friends in the order
// the friend store gives them, each row "Lv." with the level and the name and
// a head at 0.8 of its size; a row's button puts the friend into the private
// tab's recipient box and closes the picker.
#include <map>
#include <string>

#include "component/UIHeadImg.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ChatFriendPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ChatFriendPanel";
    static constexpr int CONTENT_HEIGHT = 650;
    static constexpr double HEAD_SCALE = 0.8;

    ChatFriendPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ChatFriendPanel") {}

    void finalize() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void renderRow(const engine::Value& args);
    void onChooseTouch(const engine::Value& touch);
    void onCloseTouch();

private:
    std::map<engine::Node*, engine::RefPtr<component::UIHeadImg>> _heads;
};

}  // namespace game
