/*
 * Holds the skill list and the last upgrade result, and sends the three skill requests. Login data
 * and the three replies end in the same list, and each accepted change is announced with its
 * command number after the stored data is in place, so listeners can read it back at once.
 */
#include "game/proxy/SkillProxy.h"

#include <algorithm>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

namespace {

constexpr int SKILL_MODULE = 12;

bool succeededWithList(const Value& reply, const Value& list) {
    // An empty list counts as a failure, so it cannot wipe the skills already held.
    return framework::replySucceeded(reply) && list.isList() && !list.empty();
}

}  // namespace

SkillProxy::SkillProxy() : BasicProxy("SkillProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(120000);
    GC_NET_HANDLER(120001);
    GC_NET_HANDLER(120002);
}

const std::vector<ConfigRow>& SkillProxy::getSkillConfData() {
    // An empty result is not remembered as read: the next call tries again. Without a game the
    // caller gets the empty vector.
    if (_skillConf.empty() && getGame())
        _skillConf = getGame()->services().configData().getConfigDataBySortId("SkillConfig");
    return _skillConf;
}

void SkillProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Dressed up as a successful 120000 reply, so login takes the same checks and raises the same
    // notification.
    onTriggerNet120000Resp(Value::map({{"skillInfos", roleData["skillInfos"]}, {"rs", 0}}));
}

void SkillProxy::resetAttr() {
    BasicProxy::resetAttr();
    _skillInfos = Value::list();
    _skillUp = SkillUp();
}

void SkillProxy::onTriggerNet120000Req(const Value& record) { syncNetReq(SKILL_MODULE, 120000, record); }
void SkillProxy::onTriggerNet120001Req(const Value& record) { syncNetReq(SKILL_MODULE, 120001, record); }
void SkillProxy::onTriggerNet120002Req(const Value& record) { syncNetReq(SKILL_MODULE, 120002, record); }

void SkillProxy::raise(int64_t cmd) {
    sendNotification(AppEvent::PROXY_SKILL_INFO_UPDATE, Value::list({cmd}));
}

void SkillProxy::onTriggerNet120000Resp(const Value& data) {
    if (!succeededWithList(data, data["skillInfos"])) return;
    _skillInfos = data["skillInfos"];
    raise(120000);
}

void SkillProxy::onTriggerNet120001Resp(const Value& data) {
    const Value info = data["skillInfo"];
    // An answer for a skill other than the selected one is dropped, so a late reply changes
    // neither the list nor the upgrade result.
    if (!framework::replySucceeded(data) || info["skillId"].asInt() != _selectedSkillID) return;
    const int64_t id = info["skillId"].asInt();
    const std::vector<ConfigRow>& rows = getSkillConfData();
    // Ids start at 1 and positions at 0: id 3 takes rows[2]. An id of 0, or one past the last row,
    // gets an empty row instead of reading outside the vector.
    const ConfigRow row = id >= 1 && id <= static_cast<int64_t>(rows.size()) ? rows[id - 1] : ConfigRow();
    _skillUp = {info, row};
    // A skill at level 0 is not in the list yet: its first level adds it.
    bool held = false;
    for (std::size_t i = 0; i < _skillInfos.size(); ++i) {
        if (_skillInfos[i]["skillId"].asInt() == id) {
            // Replaced in place, so the skill keeps its position in the list.
            _skillInfos.setAt(i, info);
            held = true;
        }
    }
    if (!held) _skillInfos.push(info);
    raise(120001);
}

void SkillProxy::onTriggerNet120002Resp(const Value& data) {
    const Value list = data["skillInfo"];
    if (!succeededWithList(data, list)) return;
    // Sorts a separate vector by skillId, so ids arriving as 3, 1, 2 are stored as 1, 2, 3 while
    // the reply's own list keeps its order.
    std::vector<Value> sorted = list.items();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return a["skillId"].asInt() < b["skillId"].asInt();
    });
    _skillInfos = Value::listOf(std::move(sorted));
    raise(120002);
}

}  // namespace game
