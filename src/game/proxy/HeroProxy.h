#pragma once
// The player's heroes and the levels of the hero formations ("Hero"), for
// the whole run. The full role data fills both; afterwards the hero records
// change only by the change push's hero list (updateHeroInfo) and the
// formation levels only by a formation level-up's reply and the formation
// push. The other replies of module 30 change nothing here: the server sends
// the changed records after them.
//
// Experience cards are hero records too, of a type marked as a card: never
// placed, only eaten. Records are the server's own, held by heroDbId (its
// eight bytes); getAllHeroData() hands out the map itself, so a caller that
// filters or changes it works on a clone.
//
// The six attributes are worked out here for display and for the troops'
// fight values, in this order: hit points, hit, critical, attack, dodge,
// anti-critical. Hit points and attack scale with the player's command
// (percent); the rates are in hundredths of a per cent.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigTable.h"
#include "game/manager/access/HeroAccess.h"

namespace game {

class HeroProxy : public framework::BasicProxy, public HeroAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Hero;
    static constexpr int ATTRIBUTES = 6;
    static constexpr int POSITIONS = 6;
    static constexpr int DEFAULT_CHOOSE_MAX = 5;

    HeroProxy();

    void initSyncData(const engine::Value& roleData) override;

    // ---- reading
    engine::Value getAllHeroData() const override { return _heroes; }
    engine::Value getAllHeroInfo() const;
    engine::Value getInfoById(const engine::Value& heroDbId) const override;
    engine::Value getHeroInfoWithPos(int slot) const override;
    // The heroes on no position, experience cards left out.
    engine::Value getUnAddHero() const override;
    // Position i - 1 is whether the troops' position i is open.
    std::array<bool, POSITIONS> getUnlockPos() const;
    // Open positions holding no hero.
    int64_t getCanAddCount() const override;
    // An unknown type is no card; it logs.
    bool isExpCar(int64_t heroId) const override;
    bool heroIsMaxLv(const engine::Value& heroDbId) const;

    // Entries {base, text}; `raw` leaves hit points and attack unscaled.
    engine::Value getHeroAllAttr(const engine::Value& hero, bool raw) const override;
    // Entries {base, text, add} of a level-up by `extraExp` more experience,
    // and the levels it gains; never past the type's lvmax.
    std::pair<engine::Value, int64_t> getHeroLvUpAttr(const engine::Value& hero, bool atMax,
                                                      int64_t extraExp) const;
    // Entries {base, text, add}, `add` from the next star's row (none: 0).
    engine::Value getHeroStarUpAttr(const engine::Value& hero, const ConfigRow& nextStar) const;
    // The type's command plus that of each star step the hero has reached.
    int64_t getHeroCommandNumWithData(const engine::Value& hero) const;
    // Held heroes of the type at exactly `star` stars, `leaveOut` not counted.
    int64_t getHeroNumByType(int64_t typeId, int64_t star, const engine::Value& leaveOut) const;
    std::string getIconPath(int attribute) const;

    // The experience a hero gives when eaten: a card its type's eatedExp,
    // any other hero the offer of its own level in its colour's column.
    int64_t getEatenExp(const engine::Value& hero) const;
    // What the hero needs from its level to the next (at lvmax, the lvmax
    // row's need).
    int64_t getNextLvExp(const engine::Value& hero) const;
    // heroExp of that need in per cent, at most 100; 0 when the need is 0.
    double getExpPercent(const engine::Value& hero) const;

    // The hero list's rows of a collection: without cards, the placed heroes
    // in position order and then the others by colour, higher first; as
    // feed, without placed heroes, the cards first and then the heroes, each
    // by colour, higher first.
    engine::Value getListRows(const engine::Value& heroes, bool asFeed) const;
    // Why ticking the hero as feed is refused with `ticked` already ticked:
    // a placed hero, or the feed limit reached; nothing when it may be ticked.
    std::optional<std::string> getChooseRefusal(const engine::Value& hero, int ticked) const;
    void setChooseMaxNum(int limit) { _chooseMaxNum = limit; }
    int getChooseMaxNum() const { return _chooseMaxNum; }

    int64_t getFormationById(int64_t formationId) const;
    engine::Value getAllFormation() const override { return _formations; }

    // ---- changing
    void updateHeroInfo(const engine::Value& heroes) override;
    void updateRedPoint();
    // The hero list's confirmed feed, for the level-up screen.
    void sendChosenMaterial(const engine::Value& chosen);

    // ---- module 30
    void onTriggerNet300000Req(const engine::Value& record);
    void onTriggerNet300001Req(const engine::Value& record);
    void onTriggerNet300002Req(const engine::Value& record);
    void onTriggerNet300003Req(const engine::Value& record);
    void onTriggerNet300005Req(const engine::Value& record);
    void onTriggerNet300000Resp(const engine::Value& reply);
    void onTriggerNet300001Resp(const engine::Value& reply);
    void onTriggerNet300002Resp(const engine::Value& reply);
    void onTriggerNet300003Resp(const engine::Value& reply);
    void onTriggerNet300004Resp(const engine::Value& push);
    void onTriggerNet300005Resp(const engine::Value& reply);

private:
    ConfigRow typeRow(int64_t heroId) const;
    ConfigRow levelRow(int64_t level) const;
    // The player's command in per cent.
    double commandRate() const;

    engine::Value _heroes = engine::Value::map();      // heroDbId -> record
    engine::Value _formations = engine::Value::map();  // formation id (text) -> level
    engine::Value _putOnRequest;
    int _chooseMaxNum = DEFAULT_CHOOSE_MAX;
};

}  // namespace game
