#pragma once
// The development server's battles: two camps of troop stacks fight by their
// soldiers' values in ArmKindsConfig (hit points and attack per soldier, the
// crit and dodge rates in ten-thousandths) with what each stack's side adds
// to them (DevFighter), and the result is written as the
// battle record the client replays. The same camps and seed give the same
// record.
//
// The attacking camp holds slots 11-16 (post + 10), the defending camp 21-26.
// A round is one attack: the camps take turns, the attacker first, each
// camp's living stacks in slot order; the attack strikes the defending
// camp's first living stack for attack x soldiers (half as much again on a
// crit, nothing on a dodge). A stack has as many soldiers as its health
// covers, rounded up. The battle ends when a camp has no soldier left or
// after MAX_ROUNDS rounds; the attacker wins only by emptying the defending
// camp. Members of an unknown soldier type, without soldiers or outside
// posts 1-6 (the counsellor's 9 among them) do not fight, nor a member on a
// post a member before it holds.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Value.h"

namespace testsupport {

class DevTables;

// A stack: its soldiers' type and count, and what its side adds to each
// soldier (the hero on its post, the formations): hit points and attack,
// crit and dodge rates in ten-thousandths; heroId is that hero's type, 0 none.
struct DevFighter {
    int post = 0;
    int typeId = 0;
    int64_t num = 0;
    int64_t hpBonus = 0;
    int64_t atkBonus = 0;
    int64_t critBonus = 0;
    int64_t dodgeBonus = 0;
    int64_t heroId = 0;
};

struct DevBattleOutcome {
    engine::Value battle;         // the record: puppets, rounds, reward, totals
    bool won = false;             // the attacking camp won
    std::map<int, int64_t> lost;  // the attacking camp's soldiers lost, by type
    std::map<int, int64_t> defenderLost;  // the defending camp's, by type
};

class DevBattleResolver {
public:
    static constexpr int MAX_ROUNDS = 30;
    static constexpr int FIRST_POST = 1, LAST_POST = 6;  // the posts that fight
    static constexpr int FIRST_BACKGROUND = 101, BACKGROUNDS = 4;

    explicit DevBattleResolver(DevTables& tables) : _tables(tables) {}

    DevBattleOutcome resolve(int64_t id, int type, const std::vector<DevFighter>& attackers,
                             const std::vector<DevFighter>& defenders, uint64_t seed);

private:
    DevTables& _tables;
};

}  // namespace testsupport
