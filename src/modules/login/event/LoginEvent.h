#pragma once
// What the login view tells its module: a login tap passed the screen's checks.
namespace game {

struct LoginEvent {
    static constexpr const char* LOGIN_REQ = "login_req";
};

}  // namespace game
