#pragma once
// The special-item screen: the dialog over whatever is shown for the bag's
// items that need an input before use (a new name, another player's name, a
// notice), and the target choice beside it. Every opening asks the server
// for the recent contacts (M2 C20400) and shows the dialog for the item the
// open record names {name, typeid, num: the kind 0 to 4}. The module sends
// the dialog's requests and closes on their answers: a rename (M9 C90004)
// closes on rs 0, stays on −9 with text 4017; a locate (M8 C80006) on rs 0
// centres the world map on the player's tile and opens it, on 5 shows text
// 4016, on −9 shows text 4017 and stays, and closes on every other result.
// Replies that come while the screen is hidden are not heard.
#include "framework/module/BasicModule.h"

namespace game {

class EspecialGoodsUseView;

class EspecialGoodsUseModule : public framework::BasicModule {
public:
    static constexpr int NOT_FOUND_TEXT = 4017;
    static constexpr int NOT_ON_MAP_TEXT = 4016;
    static constexpr int64_t NOT_FOUND = -9;
    static constexpr int64_t NOT_ON_MAP = 5;

    explicit EspecialGoodsUseModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    // The record names the module and carries its open data.
    void onShowOtherHandler(const engine::Value& record) override;

    void onEspecialGoodsUseReq(const engine::Value& record);
    void onUseSendNoticeReq(const engine::Value& record);
    void onCheckPlayerPointReq(const engine::Value& record);

    void onEspecialUseResp(const engine::Value& reply);
    void onCheckPlayerPointResp(const engine::Value& reply);
    void onLaterPersonResp(const engine::Value& reply);
    void onPlayerInfoResp(const engine::Value& reply);

    EspecialGoodsUseView* getEspecialGoodsUseView() const;
};

}  // namespace game
