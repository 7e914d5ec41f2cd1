#pragma once
// The join window's creation tab: the legion's name, its join mode and the
// payment, 50 gold or 300000 of each of the five resources, each cost green
// when held and red when short as the tab shows. Gold is confirmed and
// checked before the request; resources go to the server unchecked.
#include <cstdint>
#include <memory>

#include "component/UIRadioGroup.h"
#include "engine/core/Ref.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionCreatePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionCreatePanel";
    static constexpr int NAME_LENGTH = 20;
    static constexpr const char* NAME_BACKGROUND = "images/guiNew/Bg_input.png";
    static constexpr int64_t GOLD_COST = 50;
    static constexpr int64_t RESOURCE_COST = 300000;
    static constexpr int NO_NAME_TEXT = 3140;
    static constexpr int NO_JOIN_TEXT = 3143;
    static constexpr int NO_PAYMENT_TEXT = 3144;
    static constexpr int GOLD_QUESTION_TEXT = 3120;
    static constexpr int PAY_GOLD = 1;
    static constexpr int PAY_RESOURCES = 2;

    LegionCreatePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionCreatePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

private:
    void onCreateTap();
    void sendCreate(int way);
    void onGoldConfirmed();

    engine::RefPtr<engine::EditBox> _nameBox;
    std::unique_ptr<component::UIRadioGroup> _joinGroup;
    std::unique_ptr<component::UIRadioGroup> _payGroup;
};

}  // namespace game
