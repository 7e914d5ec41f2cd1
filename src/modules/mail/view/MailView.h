#pragma once
// The mail window's view: the tab frame, the four lists, the strip under
// them and the reader and composer. It handles the open messages, hands
// the store's events to the panels that show them and opens a mail read
// (from the cache or the read answer) in the panel of its kind: the reader
// for mail between players, the viewer for reports and system mail.
#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class MailActionPanel;
class MailDetailPanel;
class MailPanel;
class MailReportInfoPanel;

class MailView : public framework::BasicView {
public:
    explicit MailView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "MailView") {}

    MailPanel* getMailPanel();
    MailActionPanel* getActionPanel();
    MailDetailPanel* getDetailPanel();
    MailReportInfoPanel* getReportInfoPanel();

    // An open message {type "writeMail" | "mailInfos" | "shares", ...}.
    void setExtraAction(const engine::Value& data);
    // The unread counts: the tab choice runs while the frame is shown.
    void onMailInfo(const engine::Value& counts);
    // A player card answer, shown by the reader only while it is shown.
    void onContactResp(const engine::Value& reply);
    // The recent contacts, for the picker while it is shown.
    void onLaterPersonResp(const engine::Value& infos);
    // The mail block list, shown in its dialog.
    void onShieldInfoResp(const engine::Value& list);
    // A mail's detail opens in the panel of its kind.
    void showDetail(const engine::Value& info, bool closeModule = false);
    void onReadMailResp(const engine::Value& reply);
    void onSendMailResp();
    void onDeleteMailResp();
    void onGetSysRewardResp();
    // Hides the frame, the shown tab and the strip, and opens the composer.
    void showComposer();
    // Shows the frame, the tab it has selected and the strip again.
    void showLists();
    void hideModuleHandler();

    // A report handed over whole waits to be shown; the viewer clears it.
    bool isShow = false;

protected:
    void registerPanels() override;
    void initView() override;

private:
    void updateStrip();

    // Set by a "mailInfos" open message: the next read answer's viewer
    // closes the window with it.
    bool _closeModule = false;
};

}  // namespace game
