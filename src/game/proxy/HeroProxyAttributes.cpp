// A hero's six attributes, the previews of a level-up and a star-up, the
// experience a hero needs and gives, and the order of the hero list's rows.
#include <algorithm>
#include <vector>

#include "framework/module/GameInterface.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/HeroProxy.h"

namespace game {

using engine::Value;

namespace {

// One of the six attributes: where its numbers come from and how it is shown.
struct Attribute {
    const char* column;  // of HeroConfig and HeroStarConfig
    // HeroConfig column with the gain per hero level.
    const char* growth;
    const char* label;
    // Number in the icon's file name, used by getIconPath().
    int icon;
    // Whether the value scales with the player's command.
    bool byCommand;
};
// The place in this table is the place in the entry lists: the preview methods add to entry k by
// COLUMNS[k], and getIconPath() counts the same order from 1.
constexpr std::array<Attribute, HeroProxy::ATTRIBUTES> COLUMNS = {{
    {"hpMax", "hpMaxgrow", "血量", 6, true},
    {"hitRate", "hitRategrow", "命中", 8, false},
    {"criRate", "criRategrow", "暴击", 10, false},
    {"atk", "atkgrow", "攻击", 5, true},
    {"dodgeRate", "dodRategrow", "闪避", 9, false},
    {"defRate", "defRategrow", "抗暴", 11, false},
}};

// HeroLevelConfig's columns by colour 1 (white) to 5 (orange).
constexpr std::array<const char*, 5> NEED_COLUMNS = {"wexpneed", "gexpneed", "bexpneed", "pexpneed",
                                                     "oexpneed"};
// What a hero of that colour yields when eaten, read from the row of its own level.
constexpr std::array<const char*, 5> OFFER_COLUMNS = {"wexpoffer", "gexpoffer", "bexpoffer",
                                                      "pexpoffer", "oexpoffer"};

// A colour outside 1 to 5 has no column: its values read as 0.
const char* columnOf(const std::array<const char*, 5>& columns, int64_t colour) {
    return colour >= 1 && colour <= 5 ? columns[colour - 1] : "";
}

constexpr int FEED_LIMIT_WORD = 290006;

}  // namespace

double HeroProxy::commandRate() const {
    const auto* role = proxy<RoleAccess>();
    // A command value of 150 gives the factor 1.5. Without the role proxy the factor is 0, and hit
    // points and attack come out as 0.
    return role ? static_cast<double>(role->getRoleAttrValue(PlayerPowerDefine::POWER_command)) / 100 : 0;
}

// Each value is the type's base plus growth times level, plus the bonus of the current star's row.
// With base 1000, growth 50, level 10, star bonus 300 and command 150, hit points are (1000 + 500
// + 300) * 1.5 = 2700, or 1800 when raw.
Value HeroProxy::getHeroAllAttr(const Value& hero, bool raw) const {
    const ConfigRow type = typeRow(hero["heroId"].asInt());
    const ConfigRow star = getGame()->services().configData().getInfoFindByTwoKey(
        "HeroStarConfig", "heroID", Value(hero["heroId"].asInt()), "star", Value(hero["heroStar"].asInt()));
    const double command = raw ? 1 : commandRate();
    Value entries = Value::list();
    for (const Attribute& a : COLUMNS) {
        double base = static_cast<double>(type.getInt(a.column) + type.getInt(a.growth) * hero["heroLv"].asInt());
        // Added before the scaling, so the command raises the star bonus too. A star without a row
        // adds nothing.
        if (star) base += static_cast<double>(star.getInt(a.column));
        if (a.byCommand) base *= command;
        entries.push(Value::map({{"base", base}, {"text", a.label}}));
    }
    return entries;
}

std::pair<Value, int64_t> HeroProxy::getHeroLvUpAttr(const Value& hero, bool atMax, int64_t extraExp) const {
    const Value entries = getHeroAllAttr(hero, false);
    const ConfigRow type = typeRow(hero["heroId"].asInt());
    int64_t gained = 0;
    if (!atMax && extraExp != 0) {
        const char* need = columnOf(NEED_COLUMNS, type.getInt("color"));
        const int64_t lvmax = type.getInt("lvmax");
        // heroExp counts from the start of the current level, so it joins the new experience
        // before the needs are compared.
        const int64_t total = extraExp + hero["heroExp"].asInt();
        int64_t level = hero["heroLv"].asInt();
        int64_t threshold = levelRow(level).getInt(need);
        // The threshold is the summed need of the levels passed. At level 5 with total 230 and
        // needs of 100, 120 and 150 for levels 5, 6 and 7, it runs 100, 220, 370: two levels
        // gained. The lvmax test also ends the loop when experience is left over.
        while (threshold <= total && level < lvmax) {
            ++gained;
            ++level;
            threshold += levelRow(level).getInt(need);
        }
    }
    const double command = commandRate();
    for (std::size_t k = 0; k < COLUMNS.size(); ++k) {
        const Attribute& a = COLUMNS[k];
        double add = static_cast<double>(type.getInt(a.growth) * gained);
        // Scaled like the base from getHeroAllAttr(), so base and add can be summed for display.
        if (a.byCommand) add *= command;
        entries.at(k).set("add", add);
    }
    return {entries, gained};
}

Value HeroProxy::getHeroStarUpAttr(const Value& hero, const ConfigRow& nextStar) const {
    const Value entries = getHeroAllAttr(hero, false);
    const double command = commandRate();
    for (std::size_t k = 0; k < COLUMNS.size(); ++k) {
        const Attribute& a = COLUMNS[k];
        // An empty row, as when there is no next star, previews as 0 for all attributes.
        double add = nextStar ? static_cast<double>(nextStar.getInt(a.column)) : 0;
        if (a.byCommand) add *= command;
        entries.at(k).set("add", add);
    }
    return entries;
}

int64_t HeroProxy::getHeroCommandNumWithData(const Value& hero) const {
    if (hero.isNull()) return 0;
    const int64_t typeId = hero["heroId"].asInt();
    int64_t total = typeRow(typeId).getInt("command");
    ConfigDataManager& tables = getGame()->services().configData();
    // Sums every star's row, where getHeroAllAttr() reads just the current one. A type command of
    // 10 with 2 and 3 for the first two stars gives 15 at star 2.
    for (int64_t star = 1; star <= hero["heroStar"].asInt(); ++star)
        total += tables.getInfoFindByTwoKey("HeroStarConfig", "heroID", Value(typeId), "star", Value(star))
                     .getInt("command");
    return total;
}

std::string HeroProxy::getIconPath(int attribute) const {
    // Counts from 1, unlike the table: attribute 1 gives 6.png. Anything outside 1 to 6 gives an
    // empty path.
    if (attribute < 1 || attribute > HeroProxy::ATTRIBUTES) return "";
    return "images/littleIcon/" + std::to_string(COLUMNS[attribute - 1].icon) + ".png";
}

int64_t HeroProxy::getEatenExp(const Value& hero) const {
    const ConfigRow type = typeRow(hero["heroId"].asInt());
    // A card's worth is fixed by its type; its level and colour play no part.
    if (type.getInt("type") == 1) return type.getInt("eatedExp");
    return levelRow(hero["heroLv"].asInt()).getInt(columnOf(OFFER_COLUMNS, type.getInt("color")));
}

int64_t HeroProxy::getNextLvExp(const Value& hero) const {
    const ConfigRow type = typeRow(hero["heroId"].asInt());
    const int64_t level = hero["heroLv"].asInt();
    const int64_t lvmax = type.getInt("lvmax");
    // With lvmax 80, level 79 reads row 79, while level 80 and anything above read row 80.
    return levelRow(level + 1 > lvmax ? lvmax : level).getInt(columnOf(NEED_COLUMNS, type.getInt("color")));
}

double HeroProxy::getExpPercent(const Value& hero) const {
    const int64_t need = getNextLvExp(hero);
    // Keeps the division below from running on a zero need. Otherwise 150 of 600 gives 25, and 700
    // of 600 is capped at 100.
    if (need <= 0) return 0;
    return std::min(100.0, static_cast<double>(hero["heroExp"].asInt()) * 100 / static_cast<double>(need));
}

// Sorts the heroes into three groups, orders each and joins them. One group stays empty in either
// mode: placed as feed, cards otherwise.
Value HeroProxy::getListRows(const Value& heroes, bool asFeed) const {
    std::vector<Value> placed;
    std::vector<Value> cards;
    std::vector<Value> others;
    for (const auto& [id, hero] : heroes.entries()) {
        const bool card = isExpCar(hero["heroId"].asInt());
        const int64_t position = hero["heroPosition"].asInt();
        if (asFeed) {
            if (position >= 1 && position <= POSITIONS) continue;
            (card ? cards : others).push_back(hero);
        } else if (!card) {
            (position == 0 ? others : placed).push_back(hero);
        }
    }
    auto byColour = [this](std::vector<Value>& list) {
        // Stable, so heroes of equal colour keep the order of the map and rows do not jump between
        // refreshes.
        std::stable_sort(list.begin(), list.end(), [this](const Value& a, const Value& b) {
            return typeRow(a["heroId"].asInt()).getInt("color") > typeRow(b["heroId"].asInt()).getInt("color");
        });
    };
    std::stable_sort(placed.begin(), placed.end(), [](const Value& a, const Value& b) {
        return a["heroPosition"].asInt() < b["heroPosition"].asInt();
    });
    byColour(cards);
    byColour(others);
    Value rows = Value::list();
    for (auto* group : {&placed, &cards, &others}) {
        for (Value& hero : *group) rows.push(hero);
    }
    return rows;
}

std::optional<std::string> HeroProxy::getChooseRefusal(const Value& hero, int ticked) const {
    // Tested before the limit, so a placed hero gets this reason even when the feed is full.
    if (hero["heroPosition"].asInt() != 0) return std::string("已上阵英雄不能当升级材料");
    // ticked does not include this hero: with a limit of 5, a fifth is accepted at 4 ticked and a
    // sixth refused at 5. A missing text still refuses, with an empty reason.
    if (ticked >= _chooseMaxNum) return std::string(TextWords::getTextWord(FEED_LIMIT_WORD).value_or(""));
    return std::nullopt;
}

}  // namespace game
