#pragma once
// The activity hall's panel: the activities on the left, one entry each with
// a dot counting what can be claimed, and the selected one drawn on the
// right in the layout of its kind (ActivityPanelLayouts.cpp): a top
// section, a list of reward rows of one of five row kinds, a bottom strip
// with activity-level buttons, and the own sections of kinds 1, 2 and 10
// (the gift code). Row buttons claim, buy or jump; activity-level buttons
// go, or claim with the key the layout set. Every list refresh keeps the
// selected activity when it is still listed, else selects the first. The
// gift-code entry is added to the store's list once, last, when the version
// shows gift codes. Claims and codes go out through the store; the panel
// changes only on the store's events.
#include <cstdint>
#include <string>
#include <vector>

#include "component/RowIcons.h"
#include "component/TipLineLabel.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class EditBox;
class ListView;
class Widget;
}  // namespace engine

namespace game {

class ActivityPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ActivityPanel";
    static constexpr const char* TITLE = "activity";
    static constexpr int64_t GIFT_CODE_ID = 99999;
    static constexpr int64_t GIFT_CODE_KIND = 10;
    static constexpr int64_t GIFT_CODE_SORT = 99999;
    static constexpr const char* GIFT_CODE_NAME = "兑换礼包";
    static constexpr int64_t REDRAW = -100;
    static constexpr int64_t BUILDING_CONDITION = 141;
    static constexpr int BUILDING_TYPE = 17, BUILDING_INDEX = 14;
    static constexpr const char* NO_LEGION_TOAST = "请先加入军团222222222222222222";
    static constexpr const char* EMPTY_CODE_TOAST = "请输入兑换码";
    static constexpr int GIFT_CODE_MAX = 440;
    static constexpr const char* PICTURES = "bg/activity/";
    // Texts of the layouts.
    static constexpr int TARGET_TEXT = 1334, FREE_GOLD_TEXT = 1513, NOT_RANKED_TEXT = 1912, CLAIMED_TEXT = 18000,
                         CLAIM_TEXT = 18001, GO_TEXT = 18002, NOT_MET_TEXT = 18003, BUY_TEXT = 18005,
                         RANK_TEXT = 18006, RANK_BELOW_TEXT = 18007, CODE_PLACEHOLDER_TEXT = 18008,
                         CONTACT_TEXT = 18009;

    ActivityPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ActivityPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // The store's hall list: the entries drawn again and the selection kept.
    void onGetAllInfosResp(const engine::Value& list);
    // One activity's record changed: its layout drawn again, the highlighted entry's dot recounted.
    void updateOne(const engine::Value& record);

    engine::Value getActivityId();
    engine::Widget* getHighlighted();
    engine::ListView* getLeftList();
    engine::EditBox* getCodeField();

    void renderEntry(const engine::Value& args);
    void renderRow(const engine::Value& args);
    void onEntryTouch(const engine::Value& touch);
    void onActivityButtonTouch(const engine::Value& touch);
    void onRowButtonTouch(const engine::Value& touch);
    void onGiftCodeTouch();

    // The layouts by kind, and the row kinds (ActivityPanelLayouts.cpp).
    void onUpdateType(const engine::Value& record);
    void onUpdateType1(const engine::Value& record);
    void onUpdateType2(const engine::Value& record);
    void onUpdateTypeTop(const engine::Value& record);
    void onUpdateType10(const engine::Value& record);
    void onItemFun1(engine::Widget* row, const engine::Value& reward);
    void onItemFun2(engine::Widget* row, const engine::Value& reward);
    void onItemFun3(engine::Widget* row, const engine::Value& reward);
    void onItemFun13(engine::Widget* row, const engine::Value& reward);

private:
    void highlight(engine::Widget* entry);
    void selectEntry(engine::Widget* entry);
    void hideShownLayouts();
    void showLayout(engine::Node* layout);
    int64_t dotCount(const engine::Value& record);
    void showDot(engine::Widget* entry, const engine::Value& record);
    void onUpdateTop(const engine::Value& record, int64_t kind);
    void onUpdateRich(const engine::Value& record, bool shown);
    void onUpdateBottom(const engine::Value& record, int64_t kind);
    void setActivityButton(engine::Widget* button, int number, const engine::Value& record);
    void onUpdateLv(const char* list, const engine::Value& record, int64_t rowKind);
    void onUpdateItemBtn(engine::Widget* row, const engine::Value& reward);
    void onUpdateItemReward(engine::Widget* row, const engine::Value& rewards, int holders);
    void onUpdateItemReward1(engine::Widget* row, const engine::Value& reward);
    void setPicture(const std::string& path, const std::string& file);

    engine::Value _activityId;
    engine::Widget* _currClickBtn = nullptr;
    std::vector<engine::Node*> _preOpenPanel;
    engine::Value _rankData;
    engine::EditBox* _codeField = nullptr;
    std::string _kind1Bg, _kind2Bg;
    engine::RefPtr<component::TipLineLabel> _rich;
    component::RowIcons _icons;
};

}  // namespace game
