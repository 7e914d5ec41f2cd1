#pragma once
// The battle reply `battleData` {rc, battle, saveTraffic, damage} read once
// into typed records for the replay. The record is the server's and is not
// trusted: every field is read by kind with a default, an entry that cannot
// be placed (no `attr`, a slot outside 11-16, 21-26, 19 and 29) is left out,
// negative counts and health become 0, figures past their maxima are held
// at them, and lists past their caps are cut.
// Each fault is logged once per record, with the first place it was found;
// what is read is always replayable to its end. The whole reply is kept as
// it came for the result screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace battleCore {

struct BloodRecord {
    int64_t delta = 0;  // negative: health gained
    int state = 1;      // a HurtType; one outside 1-7 is read as a plain hit
};

struct TargetRecord {
    int index = 0;  // a slot; one without a stack is counted as done at once
    int num = 0;
    std::vector<BloodRecord> bloods;
};

struct RoundRecord {
    int index = 0;  // the attacker's slot
    int skillId = 0;
    std::vector<TargetRecord> targets;
};

struct PuppetRecord {
    int index = 0;
    int64_t hp = 0;
    int num = 0;
    std::string name;
    int heroId = 0;
    int modelList = 0;  // a model id; a counsellor's picture number
    std::vector<int> buffs;

    bool isCounsellor() const { return index == 19 || index == 29; }
};

class BattleRecord {
public:
    static constexpr std::size_t MAX_PUPPETS = 32;
    static constexpr std::size_t MAX_ROUNDS = 1000;
    static constexpr std::size_t MAX_TARGETS = 14;
    static constexpr std::size_t MAX_BLOODS = 16;
    static constexpr std::size_t MAX_BUFFS = 16;
    static constexpr int DEFAULT_BACKGROUND = 101;
    // The largest figures a record is read with: a stack's health, and a
    // hit's size either way (damage or heal), at most MAX_HP; a soldier count
    // at most MAX_NUM. Both fit the battlefield's labels, and sums of a few
    // thousand of them stay far inside 64 bits.
    static constexpr int64_t MAX_HP = 999'999'999'999;
    static constexpr int MAX_NUM = 99'999'999;

    static BattleRecord read(const engine::Value& battleData);

    // A slot a stack or a counsellor may hold.
    static bool isKnownSlot(int slot);

    int rc = 0;
    int saveTraffic = 0;
    int64_t id = 0;
    int type = 0;
    int bgIcon = 0;
    std::vector<PuppetRecord> puppets;
    std::vector<RoundRecord> rounds;
    engine::Value battleData;

    // bgIcon when it is 101 to 104, else 101.
    int background() const;
    // False for rc 2 and 3: the replay closes without a result and no acknowledgement.
    bool isReqBattleEnd() const { return rc != 2 && rc != 3; }
};

}  // namespace battleCore
