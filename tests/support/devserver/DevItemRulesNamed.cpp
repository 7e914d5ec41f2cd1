// The item uses that carry a text: a name (90004), a notice (90006), and the
// legion contribution (90007) beside them.
#include "support/devserver/DevItemRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevRoleRules.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int64_t LORD_RENAME_ITEM = 3351, LEGION_RENAME_ITEM = 3331;
constexpr int64_t TARGET_TYPE = 27;
constexpr int64_t NOTICE_TYPE = 36;
constexpr int64_t CONTRIBUTION_TYPE = 37;
constexpr int LEGION = 216;
constexpr uint32_t CHAT_MODULE = 14, NOTICE_PUSH = 140008;
constexpr std::size_t MAX_NOTICE_BYTES = 400;

// The common end of a successful named use. It does not check the holding itself, so callers come
// here only after testing for at least one and passing every refusal.
Value spent(DevRole& role, int id) {
    role.setItem(id, role.item(id) - 1);
    return Value::map(
        {{"rs", 0},
         {"iteminfos", Value::list({Value::map({{"typeid", id}, {"num", role.item(id)}})})}});
}

}  // namespace

bool DevItemRules::filtered(const std::string& text) {
    for (const Value& row : _tables.rows("FilterwordConfig")) {
        for (const Value& word : row["words"].items()) {
            // Empty words are skipped because find() matches an empty string in any text, which
            // would refuse every name and notice. The match is by bytes and anywhere in the text,
            // so a banned word inside a longer one counts.
            if (!word.asText().empty() && text.find(word.asText()) != std::string::npos)
                return true;
        }
    }
    return false;
}

Value DevItemRules::useWithName(const Value& request, DevRole& role) {
    const int id = request["typeId"].asInt32();
    if (role.item(id) < 1) return Value::map({{"rs", NOT_HELD}});
    const std::string name = request["name"].asText();
    const int64_t type = _tables.byId("ItemConfig", id)["type"].asInt();
    if (id == LORD_RENAME_ITEM) {
        // The rule and the word list come before the lookup, so a name that is both banned and
        // taken answers CANNOT.
        if (!DevRoleRules::validName(name) || filtered(name)) return Value::map({{"rs", CANNOT}});
        if (_world.nameTaken(name)) return Value::map({{"rs", NAME_TAKEN}});
        role.name = name;
        return spent(role, id);
    }
    if (id == LEGION_RENAME_ITEM) {
        // The legion is tested before the name: a role without one gets NO_LEGION whatever name it
        // sends.
        if (role.attr(LEGION) <= 0) return Value::map({{"rs", NO_LEGION}});
        if (!DevRoleRules::validName(name) || filtered(name)) return Value::map({{"rs", CANNOT}});
        return spent(role, id);
    }
    if (type == TARGET_TYPE) {
        bool known = _world.roleNamed(name) != nullptr;
        // Either source is enough: `known` starts from the world's roles, and a scripted player of
        // that name can only turn it true.
        for (const DevScriptedPlayer& p : SCRIPTED_PLAYERS) known |= name == p.name;
        if (!known) return Value::map({{"rs", NO_SUCH_PLAYER}});
        return spent(role, id);
    }
    return Value::map({{"rs", NO_EFFECT}});
}

Value DevItemRules::sendNotice(const Value& request, DevRole& role) {
    const int id = request["typeId"].asInt32();
    if (role.item(id) < 1) return Value::map({{"rs", NOT_HELD}});
    if (_tables.byId("ItemConfig", id)["type"].asInt() != NOTICE_TYPE)
        return Value::map({{"rs", NO_EFFECT}});
    const std::string mess = request["mess"].asText();
    // The limit counts bytes, not characters: in UTF-8, text of three-byte characters fits 133 of
    // them (399 bytes). The word scan runs last, on text already known to be short.
    if (mess.empty() || mess.size() > MAX_NOTICE_BYTES || filtered(mess))
        return Value::map({{"rs", CANNOT}});
    role.journal().push(
        CHAT_MODULE, NOTICE_PUSH,
        Value::map({{"info", Value::list({Value::map(
                                 {{"name", role.name}, {"type", id}, {"mess", mess}})})}}));
    // Reached only when every check has passed, so a refused notice costs no item. Unlike the
    // named uses, the reply carries no new count.
    role.setItem(id, role.item(id) - 1);
    return Value::map({{"rs", 0}});
}

Value DevItemRules::contribute(const Value& request, DevRole& role) {
    const int id = request["typeId"].asInt32();
    if (role.item(id) < 1) return Value::map({{"rs", NOT_HELD}});
    if (_tables.byId("ItemConfig", id)["type"].asInt() != CONTRIBUTION_TYPE)
        return Value::map({{"rs", NO_EFFECT}});
    // An attribute of 0 or less stands for no legion. This comes after the holding and type
    // checks, so those refusals win when several apply.
    if (role.attr(LEGION) <= 0) return Value::map({{"rs", NO_LEGION}});
    role.setItem(id, role.item(id) - 1);
    return Value::map({{"rs", 0}});
}

}  // namespace testsupport
