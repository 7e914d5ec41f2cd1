/*
 * Shows a legion in two steps: onShowHandler writes what the list record already holds and sends a
 * request with the legion's id, then updateDetailInfoPanel fills in the rest from the detail. The
 * head is made with the first detail, updated by later ones and released in finalize.
 */
#include "modules/legion/panel/LegionOtherInfoPanel.h"

#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legion/LegionConditionText.h"

namespace game {

using engine::Value;
using framework::StringUtils;

void LegionOtherInfoPanel::finalize() {
    if (_head) _head->finalize();
    _head = nullptr;
    BasicPanel::finalize();
}

void LegionOtherInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
}

void LegionOtherInfoPanel::onShowHandler(const Value& record) {
    // Kept beyond this call because the log line of the detail answer names the id that was asked
    // for.
    _id = record["id"];
    framework::logger::info("legion detail of %s", StringUtils::fixed64ToNormalStr(_id.asText()));
    setText("nameTxt", record["name"].asText());
    setText("rankTxt", std::to_string(record["rank"].asInt()));
    setText("levelTxt", framework::formatPrintf(getTextWord(LEVEL_TEXT), {record["level"]}).value_or(""));
    // A record with curNum 12 and maxNum 30 reads "12/30"; if the format yields nothing, the label
    // is emptied.
    setText("numTxt", framework::formatPrintf("%d/%d", {record["curNum"], record["maxNum"]}).value_or(""));
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220101Req(Value::map({{"id", _id}}));
}

void LegionOtherInfoPanel::updateDetailInfoPanel(const Value& detail) {
    GC_PANEL_GUARD();
    framework::logger::info("legion detail answer %s, asked %s", StringUtils::fixed64ToNormalStr(detail["id"].asText()),
                            StringUtils::fixed64ToNormalStr(_id.asText()));
    setText("leaderTxt", detail["leaderName"].asText());
    // The join type is an offset into consecutive texts: type 0 reads text 3110 and type 1 reads
    // 3111, so those texts must stay in join type order.
    setText("joinTxt", getTextWord(JOIN_TYPE_TEXT + static_cast<int>(detail["joinType"].asInt())));
    const Value head = Value::map({{"icon", detail["iconId"]},
                                   {"pendant", detail["pendantId"]},
                                   {"preName1", "headIcon"},
                                   {"preName2", "headPendant"},
                                   {"isCreatPendant", true},
                                   {"isCreatButton", false}});
    // If the game or the holder node is missing, _head stays null and the next detail tries to
    // make it again.
    if (_head) {
        _head->updateData(head);
    } else if (Game* game = gameOf(getView().getState()); game && getChildByName("headImg")) {
        _head = engine::make<component::UIHeadImg>(game->uiServices(), getChildByName("headImg"), head, this);
    }
    setText("condTxt", legionConditionText(detail));
    const std::string notice = detail["notice"].asText();
    // An empty notice is replaced by a stock text, so the field does not stay blank once a detail
    // has arrived.
    setText("noticeTxt", notice.empty() ? getTextWord(NO_NOTICE_TEXT) : notice);
}

}  // namespace game
