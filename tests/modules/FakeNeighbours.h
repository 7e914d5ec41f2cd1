/*
 * Lets tests of the player data run against hand-filled neighbours. Every fake joins one access
 * interface to a common base that holds the proxy name and a reference to the test's journal.
 * Getters read public fields that the test writes directly and leave no trace; most requests and
 * updates are journalled without touching those fields, so a getter keeps its answer until the
 * test changes it. The dungeon setters and the sweep popup are the exceptions, as they also store
 * what they get. Fakes given the same journal write into one sequence, so the order of calls
 * across proxies can be compared.
 */
#pragma once
// Stand-ins for the proxies of later subsystems that the player data calls
// or counts from: each answers what the test set and journals the calls it
// gets as "<Key>.<operation> <data>".
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/manager/access/ActivityAccess.h"
#include "game/manager/access/BattleActivityAccess.h"
#include "game/manager/access/BuildingAccess.h"
#include "game/manager/access/ChatAccess.h"
#include "game/manager/access/ConsigliereAccess.h"
#include "game/manager/access/DungeonAccess.h"
#include "game/manager/access/DungeonXAccess.h"
#include "game/manager/access/EquipAccess.h"
#include "game/manager/access/FriendAccess.h"
#include "game/manager/access/LegionAccess.h"
#include "game/manager/access/HeroAccess.h"
#include "game/manager/access/LegionHelpAccess.h"
#include "game/manager/access/LimitExpAccess.h"
#include "game/manager/access/LotteryAccess.h"
#include "game/manager/access/MailAccess.h"
#include "game/manager/access/PartsAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "support/NeutralSoldierAccess.h"
#include "game/manager/access/TaskAccess.h"
#include "game/manager/access/TeamDetailAccess.h"

namespace modulestest {

using engine::Value;

class FakeNeighbour : public framework::BasicProxy {
public:
    // The base is built under a common name, and the key then replaces it in proxyName. note()
    // takes its prefix from there, so changing a key changes the journal lines that tests compare
    // as exact text.
    FakeNeighbour(const char* key, std::vector<std::string>& calls)
        : BasicProxy("FakeNeighbour"), _calls(calls) {
        proxyName = key;
    }

protected:
    // With no data, or null data, the line ends after the operation, as in "LegionHelp.showHelp";
    // the two cases look alike in the journal. Otherwise a space and the JSON follow, as in
    // Chat.watchPlayerInfoReq {"playerId":12}. It can be const because it appends through a
    // reference and leaves the fake itself unchanged.
    void note(const std::string& operation, const Value& data = Value()) const {
        _calls.push_back(proxyName + "." + operation + (data.isNull() ? "" : " " + data.toJson()));
    }

private:
    // Not owned: the test's vector must outlive every fake that writes to it. Clearing it between
    // steps is visible to the fakes at once.
    std::vector<std::string>& _calls;
};

class FakeBuilding : public FakeNeighbour, public game::BuildingAccess {
public:
    explicit FakeBuilding(std::vector<std::string>& calls) : FakeNeighbour("Building", calls) {}
    // No module is tied to a building here, so callers get the empty answer whatever the name.
    std::optional<ModuleTarget> getBuildConfigByModuleName(const std::string&) const override {
        return std::nullopt;
    }
    // Dropped without a journal line, so a test cannot see this call.
    void setBuildingPos(int, int) override {}
    // The second value tells a stored type from an unknown one: with maxLevels {5: 12}, type 5
    // gives {12, 1} and type 6 gives {0, 0}. A type stored at level 0 still gives {0, 1}.
    std::pair<int64_t, int> getBuildingMaxLvByType(int type) const override {
        auto it = maxLevels.find(type);
        return {it == maxLevels.end() ? 0 : it->second, it == maxLevels.end() ? 0 : 1};
    }
    std::map<int, int64_t> maxLevels;  // building type -> highest level
    // The ids become one list in their given order, so a single call leaves a single line however
    // many buildings it names.
    void updateRoleInfo(const std::vector<int>& ids) override {
        Value list = Value::list();
        for (int id : ids) list.push(id);
        note("updateRoleInfo", list);
    }
    int64_t getCommandLv() const override { return commandLv; }
    int64_t commandLv = 0;
};

// Built on NeutralSoldierAccess instead of the bare interface, so whatever is not overridden here
// comes from that class. The counts map feeds three getters, which treat an unknown type
// differently.
class FakeSoldier : public FakeNeighbour, public testsupport::NeutralSoldierAccess {
public:
    explicit FakeSoldier(std::vector<std::string>& calls) : FakeNeighbour("Soldier", calls) {}
    void updateSoldiersList(const Value& soldiers) override {
        note("updateSoldiersList", soldiers);
    }
    void soldierMaxFightChange() override { note("soldierMaxFightChange"); }
    // Looks for the exact pair and does not fall back to a lower level: with an entry for building
    // 1 at level 10, level 11 gives -1. The -1 keeps "nothing set" apart from a stored 0.
    int64_t getOpenPos(int buildingType, int level) const override {
        auto it = openPos.find({buildingType, level});
        return it == openPos.end() ? -1 : it->second;
    }
    void setMaxFighAndWeight() override { note("setMaxFighAndWeight"); }
    // An unknown type counts as 0 here, while getSoldier() answers null for it.
    int64_t getSoldierCountById(int64_t typeId) const override {
        auto it = counts.find(typeId);
        return it == counts.end() ? 0 : it->second;
    }
    Value getTaskTeamInfo() const override { return teams; }
    Value getBadSoldiersList() const override { return wounded; }
    Value getSelfTaskTeamInfo() const override { return ownTeams; }
    Value getAttactionData() const override { return attacks; }
    Value getBeStationInfo() const override { return garrisons; }
    // Adds up the player's own teams, the attacks and the garrisons: lists of 2, 1 and 0 entries
    // give 3. The teams and wounded lists do not count. The number is derived at each call, so a
    // test changes it by filling the lists.
    int64_t getQueueWorkCount() const override {
        return static_cast<int64_t>(ownTeams.size() + attacks.size() + garrisons.size());
    }
    void onTriggerNet80004Req(const Value& record) override {
        note("onTriggerNet80004Req", record);
    }
    // Built afresh from counts at each call, in ascending type order whatever order the test
    // filled it in. Types stored with 0 are listed too. The key is "typeid" in lower case, and the
    // lookup by callers depends on that spelling.
    Value getTotalSoldierList() const override {
        Value list = Value::list();
        for (const auto& [type, num] : counts)
            list.push(Value::map({{"typeid", type}, {"num", num}}));
        return list;
    }
    // Null means that the type has no entry; a type stored with 0 still gives a record, with num
    // 0.
    Value getSoldier(int64_t typeId) const override {
        auto it = counts.find(typeId);
        if (it == counts.end()) return Value();
        return Value::map({{"typeid", typeId}, {"num", it->second}});
    }
    // The type serves as its own model id, so tests need no model table.
    int64_t getModelId(int64_t typeId) const override { return typeId; }
    std::map<int64_t, int64_t> counts;
    std::map<std::pair<int, int>, int64_t> openPos;  // (building type, level) -> positions
    // These start as empty lists and not as null, so getQueueWorkCount() and callers that walk
    // them work before a test sets anything.
    Value teams = Value::list();
    Value wounded = Value::list();
    Value ownTeams = Value::list();
    Value attacks = Value::list();
    Value garrisons = Value::list();
};

// Resolve requests are journalled and nothing is taken away: pieces, owned and unworn stay as the
// test left them, so a test that needs the result must set it itself.
class FakeParts : public FakeNeighbour, public game::PartsAccess {
public:
    explicit FakeParts(std::vector<std::string>& calls) : FakeNeighbour("Parts", calls) {}
    // A piece type without an entry counts as 0.
    int64_t getPieceNumByID(int64_t typeId) const override {
        auto it = pieces.find(typeId);
        return it == pieces.end() ? 0 : it->second;
    }
    void updateOrdnanceInfos(const Value& ordnance) override {
        note("updateOrdnanceInfos", ordnance);
    }
    void updatePieceInfos(const Value& list) override { note("updatePieceInfos", list); }
    Value getAllData() const override { return owned; }
    Value getOrdnanceUnEquipInfos() const override { return unworn; }
    void ordnanceResolveReq(const Value& ids) override { note("ordnanceResolveReq", ids); }
    // Both arguments go into one list, type first, since a journal line holds a single value.
    void pieceResolveReq(int type, const Value& kinds) override {
        note("pieceResolveReq", Value::list({type, kinds}));
    }
    // The soldier type is turned into text for the lookup, so a test stores the powers of type 2
    // under "2".
    Value getSoldierTypePowerMap(int soldierType) const override {
        return typePowers[std::to_string(soldierType)];
    }
    Value typePowers = Value::map();  // soldier type -> {attribute id -> value}
    std::map<int64_t, int64_t> pieces;
    Value owned = Value::list();
    Value unworn = Value::list();
};

// The two updates leave their lines in the journal and do not fill unworn, which stays what the
// test set.
class FakeEquip : public FakeNeighbour, public game::EquipAccess {
public:
    explicit FakeEquip(std::vector<std::string>& calls) : FakeNeighbour("Equip", calls) {}
    void updateAllEquips(const Value& equips) override { note("updateAllEquips", equips); }
    void updateAllGenerals(const Value& generals) override { note("updateAllGenerals", generals); }
    Value getEquipAllHome() const override { return unworn; }
    Value unworn = Value::list();
};

// Heroes are found by two separate keys: owned by database id, onSlot by slot number, both as
// text. Putting a hero into one does not make it appear in the other, so a case that needs both
// sets both.
class FakeHero : public FakeNeighbour, public game::HeroAccess {
public:
    explicit FakeHero(std::vector<std::string>& calls) : FakeNeighbour("Hero", calls) {}
    // Having the id as a key is what decides; the mapped bool is not read.
    bool isExpCar(int64_t heroId) const override { return expCards.count(heroId) > 0; }
    Value getInfoById(const Value& heroDbId) const override { return owned[heroDbId.asText()]; }
    void updateHeroInfo(const Value& heroes) override { note("updateHeroInfo", heroes); }
    // Gives the whole map, keyed by database id, where getUnAddHero() gives a list.
    Value getAllHeroData() const override { return owned; }
    Value getUnAddHero() const override { return unplaced; }
    int64_t getCanAddCount() const override { return canAdd; }
    Value getAllFormation() const override { return formations; }
    Value getHeroInfoWithPos(int slot) const override { return onSlot[std::to_string(slot)]; }
    // The attributes come from the record passed in, not from a lookup, and the flag has no
    // effect. A test therefore puts "attrs" into the very record that getHeroInfoWithPos() hands
    // out.
    Value getHeroAllAttr(const Value& hero, bool) const override { return hero["attrs"]; }
    Value formations = Value::map();  // formation id -> level
    Value onSlot = Value::map();      // slot -> hero record, whose `attrs` getHeroAllAttr gives
    std::map<int64_t, bool> expCards;
    Value owned = Value::map();
    Value unplaced = Value::list();
    int64_t canAdd = 0;
};

// Owned counsellors are looked up by type id as text, so type 7 is stored under "7". A pushed list
// is journalled by onNewInfoResp() and does not reach owned.
class FakeConsigliere : public FakeNeighbour, public game::ConsigliereAccess {
public:
    explicit FakeConsigliere(std::vector<std::string>& calls)
        : FakeNeighbour("Consigliere", calls) {}
    void onNewInfoResp(const Value& counsellors) override { note("onNewInfoResp", counsellors); }
    Value getConsuById(int64_t typeId) const override { return owned[std::to_string(typeId)]; }
    Value owned = Value::map();  // counsellor type -> {num, fightnum}
};

class FakeLottery : public FakeNeighbour, public game::LotteryAccess {
public:
    explicit FakeLottery(std::vector<std::string>& calls) : FakeNeighbour("Lottery", calls) {}
    // The two values share one journal line as a list in argument order. Nothing is written to
    // hunts, so getisFreeTanbao() answers as before.
    void setIsFreeTanbao(int64_t first, int64_t second) override {
        note("setIsFreeTanbao", Value::list({first, second}));
    }
    Value getNetInfos() const override { return draws; }
    Value getisFreeTanbao() const override { return hunts; }
    Value draws = Value::list();
    Value hunts = Value::list();
};

class FakeTask : public FakeNeighbour, public game::TaskAccess {
public:
    explicit FakeTask(std::vector<std::string>& calls) : FakeNeighbour("Task", calls) {}
    Value getMainTaskList() const override { return tasks; }
    int64_t getCont2() const override { return exploits; }
    Value getMainTaskListType1() const override { return mainTask; }
    void onTriggerNet190001Req(const Value& record) override {
        note("onTriggerNet190001Req", record);
    }
    // Null until a test sets it, unlike tasks, which starts as an empty list; callers can thus
    // meet the case of no main task by default.
    Value mainTask;
    Value tasks = Value::list();
    int64_t exploits = 0;
};

// With the default empty list the player has no mail; a case that counts mails fills the list
// first.
class FakeMail : public FakeNeighbour, public game::MailAccess {
public:
    explicit FakeMail(std::vector<std::string>& calls) : FakeNeighbour("Mail", calls) {}
    Value getAllShortData() const override { return mails; }
    Value mails = Value::list();
};

// Adding or removing a friend is journalled while the friends list stays as it was, so isFriend()
// gives the same answer after a request until the test edits the list.
class FakeFriend : public FakeNeighbour, public game::FriendAccess {
public:
    explicit FakeFriend(std::vector<std::string>& calls) : FakeNeighbour("Friend", calls) {}
    Value getBlessInfos() const override { return blessings; }
    // Reads the state from the blessing handed in; the blessings list is not consulted.
    int64_t getState(const Value& blessing) const override { return blessing["state"].asInt(); }
    Value getFriendInfos() const override { return friends; }
    // Walks the list and compares ids as Values, stopping at the first match; an empty list gives
    // false.
    bool isFriend(const Value& playerId) const override {
        for (const Value& f : friends.items())
            if (f["playerId"] == playerId) return true;
        return false;
    }
    void addFriendReq(const Value& playerId) override { note("addFriendReq", playerId); }
    void removeFriendReq(const Value& playerId) override { note("removeFriendReq", playerId); }
    // Builds a new list in the stored order. With one bookmark at isPerson 0 and one at 1, asking
    // for 0 gives the first alone, and the stored list is left whole.
    Value getWorldCollectionsByIsPerson(int64_t isPerson) const override {
        Value kept = Value::list();
        for (const Value& b : bookmarks.items())
            if (b["isPerson"].asInt() == isPerson) kept.push(b);
        return kept;
    }
    // The bookmarks are the case's own: a role data's cache leaves them.
    void initWorldCollectionInfos(const Value& /*decoded*/) override {}
    // The save flag becomes part of the operation's name, so a saved update reads
    // "Friend.updateWorldCollectionInfo saved" and then the record. The bookmarks themselves do
    // not change.
    void updateWorldCollectionInfo(const Value& record, bool save) override {
        note(save ? "updateWorldCollectionInfo saved" : "updateWorldCollectionInfo", record);
    }
    Value blessings = Value::list();
    Value friends = Value::list();
    Value bookmarks = Value::list();
};

class FakeLegion : public FakeNeighbour, public game::LegionAccess {
public:
    explicit FakeLegion(std::vector<std::string>& calls) : FakeNeighbour("Legion", calls) {}
    // The player is recognised by name, as members carry no mark of their own: with self set to 赵云
    // and withoutSelf true, the record of that name is left out. With withoutSelf false the whole
    // list comes back, whatever self holds.
    Value getMemberInfoList(bool withoutSelf) const override {
        Value kept = Value::list();
        for (const Value& m : members.items())
            if (!withoutSelf || m["name"].asText() != self) kept.push(m);
        return kept;
    }
    Value members = Value::list();
    std::string self;
};

// The requests to open a chat, watch a player or shield one end in the journal. Shielding does not
// filter chats, and unseen is a number of its own that does not follow the length of chats.
class FakeChat : public FakeNeighbour, public game::ChatAccess {
public:
    explicit FakeChat(std::vector<std::string>& calls) : FakeNeighbour("Chat", calls) {}
    void onTriggerNet140000Resp(const Value& push) override {
        note("onTriggerNet140000Resp", push);
    }
    Value getChatInfoList() const override { return chats; }
    int64_t getNotRenderWorldChatNum() const override { return unseen; }
    void watchPlayerInfoReq(const Value& record) override { note("watchPlayerInfoReq", record); }
    // The kind is journalled under "type", next to the player id, so that expected lines can name
    // both fields.
    void onShieldPlayerReq(int64_t kind, const Value& playerId) override {
        note("onShieldPlayerReq", Value::map({{"type", kind}, {"playerId", playerId}}));
    }
    void enterPrivate(const Value& card) override { note("enterPrivate", card); }
    void enterWriteMsg(const Value& record) override { note("enterWriteMsg", record); }
    void enterLegionChat(const Value& open) override { note("enterLegionChat", open); }
    Value chats = Value::list();
    int64_t unseen = 0;
};

class FakeActivity : public FakeNeighbour, public game::ActivityAccess {
public:
    explicit FakeActivity(std::vector<std::string>& calls) : FakeNeighbour("Activity", calls) {}
    Value getActivityInfo() const override { return activities; }
    Value getReturnInfo() const override { return shares; }
    Value getLabaXinxi() const override { return slots; }
    Value getAllRedPint() const override { return counts; }
    // The first record with the id wins, so a duplicate further down is not reached; null means
    // that no activity has it.
    Value getDataById(int64_t id) const override {
        for (const Value& a : activities.items()) {
            if (a["activityId"].asInt() == id) return a;
        }
        return Value();
    }
    Value getTipsList() const override { return tips; }
    Value getCurActivityData() const override { return current; }
    int64_t getLimitActivityCount() const override { return limited; }
    // The flag itself is the journalled data, so a test can tell the two ways of calling apart.
    void setTmpToLegionGiftID(bool fromButton) override {
        note("setTmpToLegionGiftID", fromButton);
    }
    Value getPartsGodInfos() const override { return partsGod; }
    void onTriggerNet230017Req(const Value& record) override {
        note("onTriggerNet230017Req", record);
    }
    void onTriggerNet230019Req(const Value& record) override {
        note("onTriggerNet230019Req", record);
    }
    void setChatName(const std::string& name) override { note("setChatName", Value(name)); }
    void onTriggerNet230018Req(const Value& record) override {
        note("onTriggerNet230018Req", record);
    }
    // An activity without a stored ranking still gets a record with an empty activityRankInfos, so
    // callers can walk the list without a null check. The lookup uses the id as text: 7 is stored
    // under "7".
    Value getRankInfoById(int64_t id) const override {
        const Value stored = ranks[std::to_string(id)];
        return stored.isNull() ? Value::map({{"activityRankInfos", Value::list()}}) : stored;
    }
    Value activities = Value::list();
    // This record, tips and current are null until set, whereas the activities, shares and slots
    // start as empty lists and counts as an empty map. Callers therefore meet null for the first
    // three in a fresh fake.
    Value partsGod;
    Value ranks = Value::map();  // activity id (as text) -> ranking
    Value tips;
    Value current;
    int64_t limited = 0;
    Value shares = Value::list();
    Value slots = Value::list();
    Value counts = Value::map();
};

// Choosing an activity is only journalled; running and warlords are plain numbers that the test
// sets and no request moves.
class FakeBattleActivity : public FakeNeighbour, public game::BattleActivityAccess {
public:
    explicit FakeBattleActivity(std::vector<std::string>& calls)
        : FakeNeighbour("BattleActivity", calls) {}
    int64_t getActivityCount() const override { return running; }
    int64_t getWarlordsWorldState() const override { return warlords; }
    void onTriggerNet330000Req(int64_t id) override { note("onTriggerNet330000Req", id); }
    void setCurActivityID(int64_t id) override { note("setCurActivityID", id); }
    int64_t running = 0;
    int64_t warlords = 0;
};

// Keeps state, unlike most fakes here: its setters journal the call and then store the value, so
// code that writes and reads back sees its own change. A test that presets a field directly gets
// the same answer without a journal line.
class FakeDungeon : public FakeNeighbour, public game::DungeonAccess {
public:
    explicit FakeDungeon(std::vector<std::string>& calls) : FakeNeighbour("Dungeon", calls) {}
    Value getTimesById(int64_t id) const override { return times[std::to_string(id)]; }
    // After setTimesById(4, 2) the journal holds the pair 4 and 2 as a list, and getTimesById(4)
    // gives 2. The id is text in the map and a number in the journal.
    void setTimesById(int64_t id, int64_t n) override {
        note("setTimesById", Value::list({id, n}));
        times.set(std::to_string(id), n);
    }
    void onExterInstanceSender(int64_t id) override { note("onExterInstanceSender", id); }
    CurrType getCurrType() const override { return current; }
    int64_t getCurrCityType() const override { return eventId; }
    int64_t getCurrentTimes() const override { return currentTimes; }
    void setCurrentTimes(int64_t n) override {
        note("setCurrentTimes", n);
        currentTimes = n;
    }
    Value getExploreStatus() const override { return explore; }
    // Replaces the whole status; fields missing from the new record are not carried over from the
    // old one.
    void setExploreStatus(const Value& status) override {
        note("setExploreStatus", status);
        explore = status;
    }
    Value times = Value::map();
    CurrType current;
    int64_t eventId = 0;
    int64_t currentTimes = 0;
    Value explore;
};

class FakeTeamDetail : public FakeNeighbour, public game::TeamDetailAccess {
public:
    explicit FakeTeamDetail(std::vector<std::string>& calls) : FakeNeighbour("TeamDetail", calls) {}
    void setSendData(const Value& record) override { note("setSendData", record); }
    // A pointer has no JSON form, so the journal says "panel" or "none" to show whether one was
    // set or cleared. The panel itself is not kept.
    void setCurPanel(framework::BasicPanel* panel) override {
        note("setCurPanel", panel ? Value("panel") : Value("none"));
    }
    // Every module gets the same answer, so callers always take the path for a module that is not
    // shown.
    bool isModuleShowCustom(const std::string&) const override { return false; }
    void onTriggerNet60002Req(const Value& record) override { note("onTriggerNet60002Req", record); }
    void onTriggerNet270001Req(const Value& record) override {
        note("onTriggerNet270001Req", record);
    }
    void buyChallengeTimes(int type) override { note("buyChallengeTimes", type); }
    void onTriggerNet60005Req(const Value& record) override { note("onTriggerNet60005Req", record); }
    // Keeps the popup as well as journalling it, so that a test can reach it through sleepPanel
    // and pass answers to it. A null clears the field and is journalled as "none".
    void setSleepPanel(game::SweepAnswers* popup) override {
        sleepPanel = popup;
        note("setSleepPanel", popup ? Value("popup") : Value("none"));
    }
    // A borrowed pointer: the fake neither deletes the popup nor learns of its end, so it holds
    // until setSleepPanel() is called again.
    game::SweepAnswers* sleepPanel = nullptr;
};

class FakeLimitExp : public FakeNeighbour, public game::LimitExpAccess {
public:
    explicit FakeLimitExp(std::vector<std::string>& calls) : FakeNeighbour("LimitExp", calls) {}
    Value getExinfos() const override { return record; }
    void onTriggerNet60100Req(const Value& record) override { note("onTriggerNet60100Req", record); }
    // Null until the test sets it, so a fresh fake answers as though no information had arrived;
    // the 60100 request does not fill it.
    Value record;
};

// Adding and deleting help entries leaves the asked set alone. A test that wants
// isBuildingHelped() to change after such a call edits the set itself.
class FakeLegionHelp : public FakeNeighbour, public game::LegionHelpAccess {
public:
    explicit FakeLegionHelp(std::vector<std::string>& calls) : FakeNeighbour("LegionHelp", calls) {}
    void deleteAllOtherHelpInfos() override { note("deleteAllOtherHelpInfos"); }
    void addHelpInfos(int index, int buildingType) override {
        note("addHelpInfos", Value::list({index, buildingType}));
    }
    void deleteHelpInfos(int index, int buildingType) override {
        note("deleteHelpInfos", Value::list({index, buildingType}));
    }
    // True for every pair that is not in asked, so with the default empty set all buildings answer
    // true. The pair is index first, then building type: with {1, 9} stored, index 1 and type 9
    // give false, while index 9 and type 1 give true.
    bool isBuildingHelped(int index, int buildingType) const override {
        return asked.count({index, buildingType}) == 0;
    }
    void showHelp() override { note("showHelp"); }
    // Gives a number despite the yes-or-no name; helpOthersBuildings() does not bring it down.
    int64_t isCanHelp() const override { return othersWaiting; }
    void helpOthersBuildings() override { note("helpOthersBuildings"); }
    std::set<std::pair<int, int>> asked;  // (index, building type) that have asked
    int64_t othersWaiting = 0;
};

// Requests and the chosen chapter go to the journal and leave summary untouched. It is null at
// first, so a case that reads dungeon data sets it beforehand.
class FakeDungeonX : public FakeNeighbour, public game::DungeonXAccess {
public:
    explicit FakeDungeonX(std::vector<std::string>& calls) : FakeNeighbour("DungeonX", calls) {}
    void onTriggerNet270000Req(const Value& record) override { note("onTriggerNet270000Req", record); }
    void onTriggerNet270002Req(const Value& record) override { note("onTriggerNet270002Req", record); }
    Value getAllDungeonData() const override { return summary; }
    void setCurChapterID(int64_t id) override { note("setCurChapterID", id); }
    Value summary;
};

}  // namespace modulestest
