#pragma once
// The viewer of a battle report or a system mail in the mail window, on a
// black full background titled "baogao". A fight report is drawn in its
// header, cities, resources, both sides' losses and rewards; a spy report in
// its header and resources; a system mail in its text and attachments. The
// buttons that cannot apply are disabled rather than answered: replay
// without a battle record, attack without a position, writing to a resource
// point, sharing a spy report on one, deleting a report shared from chat,
// taking attachments twice.
//
// A record handed over whole by another screen (`isShow` of the view)
// closes the window with the viewer.
#include <memory>

#include "component/UISharePanel.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/mail/report/MailReportSections.h"

namespace engine {
class ListView;
}

namespace game {

class MailReportInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MailReportInfoPanel";
    static constexpr const char* TITLE_IMAGE = "baogao";
    static constexpr int TAKE_TEXT = 1218, TAKEN_TEXT = 1112;
    static constexpr int DELETE_UNTAKEN_TEXT = 1223;
    static constexpr int64_t REPORT = 4, SYSTEM = 1;
    static constexpr int64_t RESOURCE_POINT = 1;

    MailReportInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "MailReportInfoPanel") {}

    void initPanel() override;
    void finalize() override;
    void onClosePanelHandler() override;

    // Shows the record; `closesWindow` counts for a record handed over whole,
    // `share` {index} for one from a chat link.
    void updateListData(const engine::Value& record, bool closesWindow = false,
                        const engine::Value& share = engine::Value());
    void setReportBtnsStatus(const engine::Value& record, const engine::Value& share);
    // The take answer arrived: the cached record's attachments are taken.
    void onGetSysRewardResp();

    void onDeleteTap();
    void onSystemDeleteTap();
    void onDeleteConfirmed();
    void onTakeTap();
    void onWriteTap();
    void onAttackTap();
    void onReplayTap();
    // The share menu beside the button, for the world or the legion.
    void onShareTap();

private:
    std::unique_ptr<MailReportSections> _sections;
    engine::Value _data;
    engine::Value _tmp;
    bool _closeModule = false;
    engine::RefPtr<component::UISharePanel> _share;  // made on the first share
};

}  // namespace game
