#pragma once
// What the city's view and panels tell the city module. SHOW_OTHER_EVENT
// carries {moduleName, buildingType, buildingIndex}: the screen to open and
// the building it is opened for. MOVESCENE_SEND carries the map content's x
// and y and the map's width and height, in that order. HIDE_MAIN_BTN carries
// true to move the toolbar's buttons aside and false to bring them back.
namespace game {

struct MainSceneEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* HIDE_OTHER_EVENT = "hide_other_event";
    static constexpr const char* MOVESCENE_SEND = "movescene_send";
    static constexpr const char* HIDE_MAIN_BTN = "hide_main_btn";
};

}  // namespace game
