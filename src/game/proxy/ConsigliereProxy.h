#pragma once
// The player's counsellors ("Consigliere"), over module 26. The held records
// {typeId, quilty, num, fightnum} come with the role data and 260000, which
// replace them, and change by the change push (onNewInfoResp): `num` 0 drops
// a type, another record copies only `num` and `fightnum` into the held one
// of its type or joins the list. The store adds each record's `sort` and
// `level` from its CounsellorConfig row and keeps the list, four lists by
// quality (above 3 in list 4) and the total, all ascending by `sort`; the
// catalogue is the table's rows, each marked `isHave`, for the gallery.
//
// The draw prices (costInfos, entry 1 for draw type 1) are the server's last
// list. Advance, upgrade, resolve and one-key replies are raised whatever
// their result, for the screens to judge; the full list and a draw only on
// success, a draw after its prices are stored.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigTable.h"
#include "game/manager/access/ConsigliereAccess.h"

namespace game {

class ConsigliereProxy : public framework::BasicProxy, public ConsigliereAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Consigliere;
    static constexpr int MODULE = 26;
    static constexpr int QUALITY_LISTS = 4;
    // Below this role level no counsellor is offered to a team.
    static constexpr int64_t TEAM_LEVEL = 24;
    static constexpr int64_t CHOICE_PLACES = 6;

    ConsigliereProxy();

    void initSyncData(const engine::Value& roleData) override;
    // The counsellors and prices outlive a logout; the next role data replaces them.
    void resetAttr() override {}

    void onTriggerNet260000Resp(const engine::Value& reply);
    void onTriggerNet260001Resp(const engine::Value& reply);
    void onTriggerNet260002Resp(const engine::Value& reply);
    void onTriggerNet260003Resp(const engine::Value& reply);
    void onTriggerNet260004Resp(const engine::Value& reply);
    void onTriggerNet260005Resp(const engine::Value& reply);
    void onTriggerNet260006Resp(const engine::Value& reply);
    void onTriggerNet260001Req(const engine::Value& record) { syncNetReq(MODULE, 260001, record); }
    void onTriggerNet260002Req(const engine::Value& record) { syncNetReq(MODULE, 260002, record); }
    void onTriggerNet260003Req(const engine::Value& record) { syncNetReq(MODULE, 260003, record); }
    void onTriggerNet260005Req(const engine::Value& record) { syncNetReq(MODULE, 260005, record); }
    void onTriggerNet260006Req(const engine::Value& record) { syncNetReq(MODULE, 260006, record); }

    void onNewInfoResp(const engine::Value& counsellors) override;
    engine::Value getConsuById(int64_t typeId) const override;

    const engine::Value& getAllInfo() const { return _allInfo; }
    int64_t getAllNum() const { return _allNum; }
    // 0 the whole list, 1 to 4 that quality's list; above 4 is list 4.
    engine::Value getQuiltyById(int64_t quality) const;
    // The catalogue row of the type, with `isHave`; null for a type without a row.
    engine::Value getDataById(int64_t typeId) const;
    // typeId (as text) -> catalogue row; empty before the first load.
    const engine::Value& getAllConsig() const { return _consiglierInfo; }
    // The gallery's rows of three: 0 every type, 1 to 4 that quality.
    engine::Value getConsigType(int64_t quality);
    static engine::Value infoToThree(const engine::Value& list);
    ConfigRow getSkillData(int64_t skillId) const;
    ConfigRow getLvData(int64_t id) const;
    const engine::Value& getRecruitInfo() const { return _recruitData; }
    bool coinIsEnough(int64_t amount) const;

    // The free counsellor a team takes: highest quality, then level, then
    // typeId; 0 when none is free; none below the team level or with no
    // counsellor held.
    std::optional<int64_t> getMaxConsu();
    std::optional<int64_t> getMaxConsuId();

    void setConsidliereImg(const engine::Value& records);
    void initStarTab();
    // Sorts a list in place ascending by `sort`; anything else is left as it is.
    static engine::Value tableSort(engine::Value list);
    void removeInfo(const engine::Value& records);

    // The types a resolve request names.
    void Reset() { _removeId = engine::Value::list(); }
    void addData(int64_t typeId) { _removeId.push(typeId); }
    const engine::Value& getRemoveId() const { return _removeId; }

    // Shared by the panels of the counsellor screen.
    void setPrice(int64_t price) { _price = price; }
    int64_t getPrice() const { return _price; }
    void setMaxChooseNum(int64_t places) { _maxNum = places; }
    int64_t getMaxChooseNum() const { return _maxNum; }
    void setShowBtn(bool shown) { _isShowBtn = shown; }
    bool isShowBtn() const { return _isShowBtn; }
    void setShow(int64_t place) { _show = place; }
    int64_t getShow() const { return _show; }

private:
    ConfigRow typeRow(int64_t typeId) const;
    // Totals and quality lists from the held list, sorted; the catalogue marks after.
    void regroup();
    void removeHelp(int64_t typeId);
    void changed();

    engine::Value _allInfo = engine::Value::list();
    engine::Value _starArr[QUALITY_LISTS] = {engine::Value::list(), engine::Value::list(),
                                             engine::Value::list(), engine::Value::list()};
    int64_t _allNum = 0;
    engine::Value _consiglierInfo = engine::Value::map();
    engine::Value _allImgInfo = engine::Value::list();
    engine::Value _info[QUALITY_LISTS] = {engine::Value::list(), engine::Value::list(),
                                          engine::Value::list(), engine::Value::list()};
    engine::Value _recruitData;
    engine::Value _removeId = engine::Value::list();
    std::optional<int64_t> _maxConsuId;
    int64_t _maxNum = CHOICE_PLACES;
    int64_t _price = 0;
    bool _isShowBtn = true;
    int64_t _show = 0;
};

}  // namespace game
