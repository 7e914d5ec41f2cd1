/*
 * Answers how many legion requests the player can help and sends the help for all of them in one
 * command. Requests get a client time stamp on arrival, and the readers filter out expired ones,
 * since no timer removes them. The player's own askings sit in a separate list that other code
 * adds to and deletes from.
 */
#include "game/proxy/LegionHelpProxy.h"

#include <string>
#include <vector>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr int HELP_SENT_TEXT = 8406;

}  // namespace

LegionHelpProxy::LegionHelpProxy() : BasicProxy("LegionHelpProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(220502);
}

int64_t LegionHelpProxy::now() const {
    framework::GameInterface* game = getGame();
    return game ? game->services().clock().wallSeconds() : 0;
}

// The stamp is written into clones, which leaves the role data or push as it was. One clock
// reading serves the whole list.
Value LegionHelpProxy::stamped(const Value& requests) const {
    const int64_t at = now();
    std::vector<Value> kept;
    for (const Value& request : requests.items()) {
        Value copy = request.clone();
        copy.set("currentTime", at);
        kept.push_back(copy);
    }
    return Value::listOf(std::move(kept));
}

void LegionHelpProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Role data without one of these keys leaves the list already held in place.
    if (roleData.has("helpInfos")) _helpInfos = roleData["helpInfos"].clone();
    if (roleData.has("allhelpinfos")) _allHelpInfos = stamped(roleData["allhelpinfos"]);
}

// Does not look for an equal pair, so the same building can be listed twice; deleteHelpInfos
// therefore goes through the whole list.
void LegionHelpProxy::addHelpInfos(int index, int buildingType) {
    _helpInfos.push(Value::map({{"index", index}, {"buildingType", buildingType}}));
}

void LegionHelpProxy::deleteHelpInfos(int index, int buildingType) {
    // Runs from the end because a removal shifts the later entries; going forward would skip the
    // one after it. An empty list ends the loop at once.
    for (std::size_t i = _helpInfos.size(); i-- > 0;) {
        const Value own = _helpInfos.at(i);
        if (own["index"].asInt() == index && own["buildingType"].asInt() == buildingType)
            _helpInfos.removeAt(i);
    }
}

// False means the pair is among the player's own askings; true means it is not.
bool LegionHelpProxy::isBuildingHelped(int index, int buildingType) const {
    for (const Value& own : _helpInfos.items()) {
        if (own["index"].asInt() == index && own["buildingType"].asInt() == buildingType)
            return false;
    }
    return true;
}

void LegionHelpProxy::showHelp() {
    showSysMessage(std::string(TextWords::getTextWord(HELP_SENT_TEXT).value_or("")));
}

// The result is 0 without a role or game, and then no request with a helpnum of 0 or more passes
// the limit.
int64_t LegionHelpProxy::getMaxHelp() const {
    const auto* role = proxy<RoleProxy>();
    framework::GameInterface* game = getGame();
    if (!role || !game) return 0;
    const ConfigRow row =
        game->services().configData().getConfigById("LegionConfig", Value(role->getLegionLevel()));
    return row ? row.getInt("helpNum") : 0;
}

// With time 600 and a stamp of 1000, a request is live at 1599 and no longer at 1600.
bool LegionHelpProxy::isLive(const Value& request, int64_t at) const {
    return request["time"].asInt() + request["currentTime"].asInt() - at > 0;
}

// Requests are told apart from the player's own by the asker's name alone,
// as the server sends no asker id.
bool LegionHelpProxy::isOwn(const Value& request) const {
    const auto* role = proxy<RoleProxy>();
    return role && request["name"].asText() == role->getRoleName();
}

// Counts by the conditions helpOthersBuildings uses to collect ids; change both together, or the
// shown count will differ from what is sent. With a limit of 10, a helpnum of 9 still counts and
// 10 does not.
int64_t LegionHelpProxy::isCanHelp() const {
    const int64_t at = now();
    const int64_t limit = getMaxHelp();
    int64_t count = 0;
    for (const Value& request : _allHelpInfos.items()) {
        if (isLive(request, at) && !isOwn(request) && request["helpnum"].asInt() < limit) ++count;
    }
    return count;
}

// Just the player's own live requests stay in the list afterwards. Others' requests go even when
// they were at the limit and not sent, and so do expired ones.
void LegionHelpProxy::helpOthersBuildings() {
    const int64_t at = now();
    const int64_t limit = getMaxHelp();
    Value ids = Value::list();
    std::vector<Value> ownLive;
    for (const Value& request : _allHelpInfos.items()) {
        if (!isLive(request, at)) continue;
        if (isOwn(request)) {
            ownLive.push_back(request);
        } else if (request["helpnum"].asInt() < limit) {
            ids.push(request["id"]);
        }
    }
    // With nothing to help, no command is sent, but the list is still cut down below.
    if (!ids.empty()) onTriggerNet220501Req(Value::map({{"ids", ids}}));
    // The helped requests go at once, before the server answers; a refusal
    // does not bring them back.
    _allHelpInfos = Value::listOf(std::move(ownLive));
}

void LegionHelpProxy::removinfo(int64_t id) {
    for (std::size_t i = _allHelpInfos.size(); i-- > 0;) {
        if (_allHelpInfos.at(i)["id"].asInt() == id) _allHelpInfos.removeAt(i);
    }
}

void LegionHelpProxy::onTriggerNet220502Resp(const Value& push) {
    if (!framework::replySucceeded(push)) return;
    for (const Value& request : stamped(push["infos"]).items()) {
        bool held = false;
        for (std::size_t i = 0; i < _allHelpInfos.size(); ++i) {
            if (_allHelpInfos.at(i)["id"] == request["id"]) {
                // Replacing a held request also renews its stamp, so its time runs from this push.
                // An id repeated within one push ends as one entry holding the last version.
                _allHelpInfos.setAt(i, request);
                held = true;
            }
        }
        if (!held) _allHelpInfos.push(request);
    }
}

}  // namespace game
