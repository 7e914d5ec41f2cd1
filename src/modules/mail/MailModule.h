#pragma once
// The mail window: the received, sent, report and system tabs over the
// mailbox store, the strip of actions under them, the reader and composer.
// It opens over other screens and slides in from the left; every opening
// handles its open message ("writeMail", "mailInfos", "shares"), selects the
// first tab with unread mail and, for a player in a legion, asks for the
// legion so the members are current. Closing asks the server how many mails
// are new.
//
// The module sends the panels' requests through the mailbox store and the
// player-card request through the chat store, and hands the store's events
// to the view while the window is shown: a card answer shows on the reader's
// card while the reader is shown, and the card's write button opens the
// composer here.
#include "framework/module/BasicModule.h"

namespace game {

class MailView;

class MailModule : public framework::BasicModule {
public:
    static constexpr int NEW_MAIL_TEXT = 1207;
    // The recent contacts the recipient picker lists.
    static constexpr int RECENT_MODULE = 2, RECENT_COMMAND = 20400;
    static constexpr int64_t MAIL_BLOCK = 0;
    static constexpr int NEW_MAIL_UNIT_TEXT = 1208;

    explicit MailModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideSelfHandler() override;
    MailView* getMailView() const;

private:
    void onReadMailReq(const engine::Value& record);
    void onDeleteMailReq(const engine::Value& record);
    void onSendMailReq(const engine::Value& record);
    void onPeopleInfoReq(const engine::Value& record);
    void onShowFightAgainReq(const engine::Value& record);
    void onGetSysRewardReq(const engine::Value& record);
    void onMailFightReq(const engine::Value& record);
    void onLaterPersonReq();
    void onShieldMailReq(const engine::Value& record);
    void onDeleteShieldReq(const engine::Value& record);
    // A block list; the mail's (type 0) shows in its dialog.
    void onShieldInfo(const engine::Value& list);
    void onLaterPersonResp(const engine::Value& reply);

    void onMailInfo(const engine::Value& counts);
    void onNewMail(const engine::Value& reply);
    void onCheckInfo(const engine::Value& reply);
    void onPickUpMail(const engine::Value& reply);
    void onSendMail(const engine::Value& reply);
    void onRemoveMail(const engine::Value& reply);
    void onPlayerInfo(const engine::Value& reply);
    // The card opened in this window writes here: {name, type "writeMail"}.
    void onSelfWriteMail(const engine::Value& record);
};

}  // namespace game
