#pragma once
// The development server's mail (module 16) of a logged-in role, over the
// role's DevMailbox. A role's first mail request delivers it one system
// mail with attachments (the answer's count
// includes it).
// 160000 lists the box; 160001 {id} answers the mail and marks it read (-1
// for an id the box lacks); 160002 counts the unread mails; 160003 {name,
// title, context} keeps a sent mail for each recipient that exists (a role
// of the world, who receives it, or a scripted player) and lists the others
// in notGetNameList (the player's own name too); 160004 {idlist} deletes
// the ids the box holds and answers them; 160005 {battleId} pushes the
// report's battle again as 50000, from the box or else from DevReplays
// (-1 without a record); 160006 {mailId}
// gives a system mail's attachments once (-1 unknown, -2 already taken).
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"

namespace testsupport {

class DevMailRules : public DevModuleRules {
public:
    static constexpr int UNKNOWN = -1, TAKEN = -2, TOO_MANY = -3;
    static constexpr std::size_t MAX_RECIPIENTS = 50;
    static constexpr const char* WELCOME_TITLE = "欢迎来到乱世";

    explicit DevMailRules(const DevServices& services) : _services(services) {}

    std::vector<uint32_t> commands() const override {
        return {160000, 160001, 160002, 160003, 160004, 160005, 160006};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value send(const DevCall& call);
    engine::Value take(const DevCall& call);
    void welcome(DevRole& role, int64_t now);

    DevServices _services;
};

}  // namespace testsupport
