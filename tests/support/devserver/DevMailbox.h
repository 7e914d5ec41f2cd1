#pragma once
// One role's mailbox on the development server: every mail it holds by id,
// each the full record the read request answers (a summary is its first
// fields), and the battle record of each report that can be replayed. A mail
// delivered comes unread and is pushed to the role at once (160007), whether
// it is online or not; the role data lists the whole box again.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;

// What a fight report tells: the target, where it stood, the outcome and
// each side's losses by soldier type.
struct DevFightReport {
    struct Side {
        std::string name;
        std::map<int, int64_t> lost;
    };
    int64_t mailType = 1;  // 1 the role attacked, 2 it defended
    int64_t isPerson = 1;  // 0 a player's city
    std::string aim;
    std::string posSoldier;  // the troops sent
    int64_t level = 0;
    int64_t posX = -1, posY = -1;
    bool won = false;  // the attacker won
    int64_t battleId = 0;
    int64_t attackIcon = 0, defentIcon = 0;
    Side attacker, defender;
    engine::Value reward = engine::Value::list();

    // The report's payload (M16.ReportInfos) at `time`.
    engine::Value infos(int64_t time) const;
};

class DevMailbox : public DevState {
public:
    static constexpr int64_t SYSTEM = 1, SENT = 2, RECEIVED = 3, REPORT = 4;

    // Keeps the mail under a new id, unread, made at `createTime`, and tells
    // the role; gives the id.
    int64_t deliver(DevRole& role, engine::Value mail, int64_t createTime);
    // Keeps a sent mail, read, without telling the role; gives its summary.
    engine::Value keepSent(engine::Value mail, int64_t createTime);
    // A report carrying `infos` (ReportInfos), named after its header's
    // `aim`; the battle push, when given, is what its replay sends (50000).
    int64_t deliverReport(DevRole& role, const engine::Value& infos, int64_t createTime,
                          const engine::Value& battle = engine::Value());

    engine::Value summaries() const;
    int64_t unread() const;
    // The mail of that id, or null; a read marks it read.
    engine::Value read(int64_t id);
    engine::Value find(int64_t id) const;
    bool remove(int64_t id);
    // The battle push of a report's battle id, or null.
    engine::Value battle(int64_t battleId) const;

    static engine::Value summary(const engine::Value& mail);

    bool welcomed = false;  // the welcome mail was delivered

private:
    int64_t keep(engine::Value mail, int64_t createTime, int64_t state);

    std::map<int64_t, engine::Value> _mails;
    std::map<int64_t, engine::Value> _battles;
    int64_t _lastId = 0;
};

}  // namespace testsupport
