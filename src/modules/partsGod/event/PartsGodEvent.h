#pragma once
// What the forging event's view tells its module: close the screen, or send
// a forge request {type, activityId} through the activity store.
namespace game {

struct PartsGodEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* PARTS_CREATE_REQ = "parts_create_req";
};

}  // namespace game
