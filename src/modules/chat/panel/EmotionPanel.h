#pragma once
// The emoticon picker over a chat tab: the 21 faces of ChatFaceConfig in
// three rows of seven, faces 1 to 7 in the bottom row, at 1.5 times their
// size. A face goes to the tab that opened the picker (0 world, 1 private,
// 2 legion), and the picker stays open for the next; its close button tells
// every tab it is closed.
#include <cstdint>
#include <string>

#include "framework/module/BasicPanel.h"

namespace game {

class EmotionPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EmotionPanel";
    static constexpr int MAX_FACE_NUM = 21;
    static constexpr int LINE_FACE_NUM = 7;
    static constexpr double FACE_SCALE = 1.5;
    static constexpr double FACE_STEP_X = 72;
    static constexpr double FACE_STEP_Y = 52;

    EmotionPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "EmotionPanel") {}

    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void onFaceTouch(const engine::Value& touch);
    void onCloseTouch();
    int64_t getOpener();

private:
    int64_t _opener = 0;
};

}  // namespace game
