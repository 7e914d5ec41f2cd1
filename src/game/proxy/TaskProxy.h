#pragma once
// The quests ("Task"): the main line, the daily quests, the daily-activity
// quests with their reward tiers and the exploit quests with their boxes.
// The role data's `taskList` fills it and the replies of module 19 change
// it; each list is kept ranked for display, and the records are the ones
// the server sent, shared with the screens, which add fields of their own.
// Every change raises PROXY_TASK_INFO_UPDATE; most also recount the quest
// dot. The server decides every outcome: nothing here completes a quest.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/TaskAccess.h"

namespace game {

class TaskProxy : public framework::BasicProxy, public TaskAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Task;
    static constexpr int MODULE = 19;
    enum TableType { MAIN = 1, DAILY = 2, ACTIVE = 3, EXPLOIT = 4 };

    TaskProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetCountSyncData() override;
    void resetAttr() override;

    // TaskAccess
    engine::Value getMainTaskList() const override { return _mainList; }
    int64_t getCont2() const override;
    engine::Value getMainTaskListType1() const override;
    void onTriggerNet190001Req(const engine::Value& record) override;

    // Nothing sends it: the server pushes 190000 when it sees progress.
    void onTriggerNet190000Req(const engine::Value& record) { syncNetReq(MODULE, 190000, record); }
    void onTriggerNet190002Req(const engine::Value& record) { syncNetReq(MODULE, 190002, record); }
    void onTriggerNet190003Req() { syncNetReq(MODULE, 190003, engine::Value::map()); }
    void onTriggerNet190004Req(int64_t boxId);
    void onTriggerNet190000Resp(const engine::Value& reply);
    void onTriggerNet190001Resp(const engine::Value& reply);
    void onTriggerNet190002Resp(const engine::Value& reply);
    void onTriggerNet190003Resp(const engine::Value& reply);

    // The non-empty main groups in display order and one {tasktype} title each.
    const engine::Value& getMainGroups() const { return _mainGroups; }
    const engine::Value& getGroupTitles() const { return _groupTitles; }
    const engine::Value& getDailyTaskList() const { return _dailyList; }
    // 0 none accepted, 1 one accepted and open, 2 the accepted one done;
    // nothing before a daily list was ranked.
    std::optional<int64_t> getDailyStatus() const { return _dailyStatus; }
    std::optional<int64_t> getDailyFinishNumber() const { return _dailyCount; }
    const engine::Value& getActiveTaskList() const { return _activeList; }
    int64_t getActiveID() const { return _activeId; }
    std::optional<int64_t> getActiveMaxID() const { return _activeMaxId; }
    // Whether the activity points reach the current tier.
    bool getActiveState() const;
    const engine::Value& getExploitTaskList() const { return _exploitList; }
    int64_t getExploitValue() const;
    const engine::Value& getExploitHasget() const { return _exploitHasget; }
    void addExploitHasget(int64_t boxId) { _exploitHasget.push(boxId); }
    // The exploit quests' rows ordered for display in lines of three; null
    // until built.
    const engine::Value& getItemsData() const { return _itemsData; }
    void data2ItemData(const engine::Value& rows);
    void updateRedPoint();

private:
    void merge(const engine::Value& records, const engine::Value& tier);
    void storeExploit(const engine::Value& record);
    void rankMainTask(const engine::Value& records);
    void rankDailyTask(const engine::Value& records);
    void rankActiveTask(const engine::Value& records);
    void raiseTier(const engine::Value& tier);
    // Logs a refused claim or daily operation; false when the reply changes nothing.
    bool accepted(const engine::Value& reply, int64_t cmdId) const;
    void changed();
    int64_t level() const;
    engine::Value rowOf(std::string_view table, const engine::Value& typeId) const;

    engine::Value _mainList = engine::Value::list();
    engine::Value _mainGroups = engine::Value::list();
    engine::Value _groupTitles = engine::Value::list();
    engine::Value _dailyList = engine::Value::list();
    std::optional<int64_t> _dailyStatus;
    std::optional<int64_t> _dailyCount;
    engine::Value _activeList = engine::Value::list();
    int64_t _activeId = 1;
    std::optional<int64_t> _activeMaxId;
    engine::Value _exploitList = engine::Value::list();
    engine::Value _exploitHasget = engine::Value::list();
    engine::Value _itemsData;
};

}  // namespace game
