// The development server's client cache: each upload replaces the role's
// entry of its type, and every later role data, on any connection of that
// account, hands back the last entry of each type; other roles see none.
#include "support/devserver/DevSystemRules.h"

#include "DevServerFixture.h"

namespace devservertest {
namespace {

Value upload(int64_t type, const std::string& bytes) {
    return Value::map({{"cacheInfo", Value::map({{"msgType", type}, {"msg", bytes}})}});
}

// "type:bytes" of each entry a role data carries, in its order.
std::string entries(const Value& roleData) {
    std::string out;
    for (const Value& e : roleData["cacheInfos"].items())
        out += (out.empty() ? "" : " ") + std::to_string(e["msgType"].asInt()) + ":" +
               e["msg"].asText();
    return out;
}

using DevSystemRulesTest = DevServerFixture;

TEST_F(DevSystemRulesTest, TheRoleDataHandsBackTheLastUploadOfEachType) {
    LoopbackWebSocketClient& first = loggedIn("cache1");
    EXPECT_EQ(entries(call(first, 2, 20000)), "") << "a new role has no cache";
    const std::string bytes("\xff\x00\x08", 3);
    EXPECT_EQ(call(first, 3, 30101, upload(5, bytes)), Value::map({{"rs", 0}}));
    call(first, 3, 30101, upload(1, "first"));
    call(first, 3, 30101, upload(1, "second"));
    EXPECT_EQ(entries(call(first, 2, 20000)), "1:second 5:" + bytes) << "bytes come back as sent";

    LoopbackWebSocketClient& again = loggedIn("cache1");
    EXPECT_EQ(entries(call(again, 2, 20000)), "1:second 5:" + bytes) << "the next login gets them";
    LoopbackWebSocketClient& other = loggedIn("cache2");
    EXPECT_EQ(entries(call(other, 2, 20000)), "") << "each role has its own";
}

}  // namespace
}  // namespace devservertest
