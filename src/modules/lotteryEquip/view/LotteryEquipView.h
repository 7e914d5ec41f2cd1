#pragma once
// The equipment lottery's view: its one panel, shown when the view is built;
// the module's kinds, gold and draw results go to it.
#include <string>

#include "framework/module/BasicView.h"

namespace game {

class LotteryEquipPanel;

class LotteryEquipView : public framework::BasicView {
public:
    explicit LotteryEquipView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "LotteryEquipView") {}
    LotteryEquipPanel* getLotteryEquipPanel();

    void onGetLotteryInfoResp(bool firstOpen);
    void onUpdateGold(const std::string& text);
    // The result view, then the kinds again.
    void onChooseResp(const engine::Value& result);
    void hideModuleHandler();

protected:
    void initView() override;
    void registerPanels() override;
};

}  // namespace game
