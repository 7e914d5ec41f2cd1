#pragma once
// The player's mailbox ("Mail"), over module 16, for the whole run: the
// summary of every mail the server listed and the full record of each mail
// opened in this run, both by mail id. Summaries are merged by id from the
// role data's `mails`, the full list (160000), the new-mail push (160007)
// and a send's answer (160003); a full list never drops a summary the client
// holds, and a record whose `mailType` is 4 is never kept. Only the read
// answer (160001) marks a summary read; a delete answer (160004) drops both
// records of each id. Every answer is applied whatever its result (a push
// only with rs 0), raises its PROXY_MAIL_* event and recounts the mail red
// dot. Logout empties the box.
//
// The records handed out are the stored ones: the viewer marks a cached
// detail's attachments taken on the record itself.
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/MailAccess.h"

namespace game {

class MailProxy : public framework::BasicProxy, public MailAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Mail;
    static constexpr int MODULE = 16;
    // Mail kinds, the `type` of a record.
    static constexpr int64_t SYSTEM = 1, SENT = 2, RECEIVED = 3, REPORT = 4;
    // A report kind that is never kept.
    static constexpr int64_t UNKEPT_MAIL_TYPE = 4;

    using Records = std::map<int64_t, engine::Value>;

    MailProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;

    // MailAccess: every summary, in id order.
    engine::Value getAllShortData() const override;
    const Records& getShortInfos() const { return _shortInfos; }
    const Records& getAllDetailData() const { return _detailInfos; }
    // The cached detail of a mail, or null.
    engine::Value getDetail(int64_t id) const;

    // Unread summaries by kind: {system, sent, received, report}.
    engine::Value getTb() const;
    // Stores each record of the list whose mailType is not 4 under its id.
    engine::Value onDictData(Records& records, const engine::Value& list);

    // A one-shot flag the troop screen reads when it closes.
    void setCurrentState(bool isMail) { _isMail = isMail; }
    bool getCurrentState();

    void onTriggerNet160000Req(const engine::Value& record = engine::Value());
    void onTriggerNet160001Req(const engine::Value& record);
    void onTriggerNet160002Req(const engine::Value& record = engine::Value());
    void onTriggerNet160003Req(const engine::Value& record);
    void onTriggerNet160004Req(const engine::Value& record);
    void onTriggerNet160005Req(const engine::Value& record);
    void onTriggerNet160006Req(const engine::Value& record);

    void onTriggerNet160000Resp(const engine::Value& reply);
    void onTriggerNet160001Resp(const engine::Value& reply);
    void onTriggerNet160002Resp(const engine::Value& reply);
    void onTriggerNet160003Resp(const engine::Value& reply);
    void onTriggerNet160004Resp(const engine::Value& reply);
    void onTriggerNet160005Resp(const engine::Value& reply);
    void onTriggerNet160006Resp(const engine::Value& reply);
    void onTriggerNet160007Resp(const engine::Value& push);

private:
    void updateRedPoint();

    Records _shortInfos;
    Records _detailInfos;
    bool _isMail = false;
};

}  // namespace game
