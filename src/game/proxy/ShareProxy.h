#pragma once
// The share links ("Share"): the payloads shared into the world and legion
// channels, by channel (1 world, 2 legion), kind (ChatShareType) and key (a
// soldier share's type id, else the shared thing's id, as text). Answers to
// the player's own shares and other players' pushes are one command and are
// taken alike: the payload is kept, a later one under the same key replacing
// it, and the reply's chat line joins its channel marked as a link. A link
// finds its payload only under the channel it arrived in. Logout empties the
// store, so links seen before find nothing.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/manager/access/ShareAccess.h"

namespace game {

class ShareProxy : public framework::BasicProxy, public ShareAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Share;
    static constexpr int MODULE = 25;
    static constexpr int CHANNEL_WORLD = 1;
    static constexpr int CHANNEL_LEGION = 2;

    ShareProxy();

    void resetAttr() override;

    // ShareAccess
    void shareInfoReq(const engine::Value& record) override { syncNetReq(MODULE, 250000, record); }
    engine::Value getShareData(int64_t shareType, int64_t kind, const std::string& key) const override;

    void onShareInfoResp(const engine::Value& reply);
    // The reply's chat line, marked as a link to the payload under key, into its channel.
    void sendToChat(const engine::Value& reply, const std::string& key);

private:
    using Kinds = std::map<int64_t, std::map<std::string, engine::Value>>;

    void emptyChannels();

    std::map<int64_t, Kinds> _shares;
};

}  // namespace game
