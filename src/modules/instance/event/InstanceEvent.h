#pragma once
// What the instance screen's lists raise to their module: SHOW_OTHER_EVENT
// carries the campaign's open request {name, type, id, index, info}, always
// with an id here; GOTO_PERSON_MODULE a ready module-open record.
namespace game {

struct InstanceEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* GOTO_PERSON_MODULE = "goto_person_module";
};

}  // namespace game
