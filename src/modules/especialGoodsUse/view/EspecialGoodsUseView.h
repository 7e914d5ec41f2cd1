#pragma once
// The special-item screen's view: the input dialog and the target choice,
// the recent contacts of the last 20400 reply (nearData, none until one
// came) and the player cards handed on to the target choice.
#include "framework/module/BasicView.h"

namespace game {

class EspecialGoodsUsePanel;
class EspecialSelectPanel;

class EspecialGoodsUseView : public framework::BasicView {
public:
    explicit EspecialGoodsUseView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "EspecialGoodsUseView") {}

    EspecialGoodsUsePanel* getEspecialGoodsUsePanel();
    EspecialSelectPanel* getEspecialSelectPanel();

    void showExtraMsg(const engine::Value& data);
    void onLaterPersonResp(const engine::Value& reply);
    // The recent contacts {name, iconId, playerId}; an empty list before a reply.
    engine::Value getNearData() const;
    void onPlayerInfoResp(const engine::Value& card);

protected:
    void registerPanels() override;

private:
    engine::Value _nearData;
};

}  // namespace game
