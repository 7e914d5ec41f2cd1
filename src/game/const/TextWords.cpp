/*
 * Looks up a display text by its number in one constant table, whose order by id is checked while
 * compiling. The lookup is a binary search that relies on that check, so an entry put in the wrong
 * place stops the build and never turns into a text that cannot be found. Nothing is built or
 * changed at run time, so a lookup needs no setup and can run from several threads at once.
 */
#include "game/const/TextWords.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game::TextWords {

namespace {

using Text = std::pair<int, std::string_view>;

// Sorted by id, so a lookup is a binary search.
constexpr std::array TEXTS = {
    Text{1, ""},
    Text{11, "你的账号在异地登陆，请重新登陆！"},
    Text{12, "你已被强制踢下线！"},
    Text{13, "提示：主公，您当前网络不稳定，已断开，请重新连接。"},
    Text{20, "中平元年，黄巾之乱"},
    Text{21, "苍天已死，黄天当立，天下大乱。"},
    Text{22, "烽火连天，百姓流离失所。"},
    Text{23, "一位少年主公，在乱世中崛起。"},
    Text{24, "他招兵买马，筑城屯粮。"},
    Text{25, "四方豪杰，纷纷前来投奔。"},
    Text{26, "一统天下，就从这座小城开始！"},
    Text{100, "确定"},
    Text{101, "取消"},
    Text{102, "这操作好像有点不对劲~"},
    Text{103, "数量:%d"},
    Text{104, "使用"},
    Text{105, "购买使用"},
    Text{106, "提示：购买需要花费%d元宝，是否继续？"},
    Text{107, "经验 +%d"},
    Text{108, "战斗力 %d"},
    Text{109, "搜索"},
    Text{110, "名称在4到12个英文之间,中文算两个英文"},
    Text{111, "驻军"},
    Text{112, "新手礼包"},
    Text{113, "提示：完成新手引导，可以获得新手大礼包。你确定要退出吗？"},
    Text{114, "正在热更新->%s 文件：%.2fM 进度:%2d%%"},
    Text{115, "努力获取网络数据"},
    Text{116, "%s"},
    Text{117, "服务器正在维护中，请稍后重登！"},
    Text{118, "正在努力请求服务器列表数据，稍等片刻！"},
    Text{119, "服务器将于%s开服，敬请期待!"},
    Text{120, "成功购买%s"},
    Text{121, "驻"},
    Text{122, "系统信息"},
    Text{201, "登录异常，请重新登录"},
    Text{202, "请输入账号名:"},
    Text{203, "请输入2-6个字"},
    Text{204, "请输入角色名称"},
    Text{205, "输入角色名称非法，请重新输入！"},
    Text{281, "流畅"},
    Text{282, "火爆"},
    Text{283, "维护"},
    Text{284, "未开服"},
    Text{327, "加速"},
    Text{329, "服务器列表"},
    Text{332, "建筑加速"},
    Text{333, "生产加速"},
    Text{334, "研究加速"},
    Text{338, "恭喜获得"},
    Text{356, "主公，您还没有这座建筑"},
    Text{507, "是否花费%d元宝购买体力？"},
    Text{528, "元宝"},
    Text{529, "Lv.%d"},
    Text{541, "成功购买建筑队列！"},
    Text{543, "更新成功！"},
    Text{555, "成功购买自动升级时间！"},
    Text{562, "今日购买体力次数已用完！"},
    Text{563, "物品发生变化，请查看背包！"},
    Text{564, "今日购买征战体力次数已用完！"},
    Text{565, "是否花费%d元宝购买征战体力？"},
    Text{801, "建造"},
    Text{805, "主公%d级"},
    Text{808, "确定要取消升级吗？"},
    Text{809, "确定要拆除这座建筑吗？拆除后空地可以重新建造。"},
    Text{810, "升级"},
    Text{812, "司令部"},
    Text{814, "%s建造完成！"},
    Text{815, "%s升级到%d级！"},
    Text{818, "资源不足，是否花费%d元宝直接升级？"},
    Text{819, "资源不足"},
    Text{821, "军事大厅尚未开放，敬请期待！"},
    Text{823, "官邸等级不足，是否先去升级官邸？"},
    Text{830, "官邸达到%d级后开放"},
    Text{831, "主公等级达到%d级后开放%s"},
    Text{832, "主公等级达到%d级后开放%s，加入军团共同发展"},
    Text{891, "升级"},
    Text{915, "主公，加入军团后才能前往"},
    Text{1000, "资源仓库"},
    Text{1001, "仓库保护："},
    Text{1003, "容量："},
    Text{1004, "受保护"},
    Text{1005, "未受保护"},
    Text{1006, "已满"},
    Text{1010, "（每种资源）"},
    Text{1412, "背景音乐"},
    Text{1413, "游戏音效"},
    Text{8009, "兵营达到%d级后开放"},
    Text{8011, "工匠坊达到%d级后开放"},
    Text{8104, "研究"},
    Text{8308, "确定取消这项研究吗？"},
    Text{8309, "等待研究"},
    Text{8310, "太学院%d级开放"},
    Text{8311, "太学院"},
    Text{8401, "立即完成"},
    Text{8402, "免费完成"},
    Text{8403, "加速"},
    Text{8404, "免费完成"},
    Text{8405, "军团求助"},
    Text{8500, "请选择加速道具的数量"},
    Text{8501, "无需加速"},
    Text{18101, "guandi"},
    Text{18102, "yinkuang"},
    Text{18103, "famuchang"},
    Text{18104, "tiekuangchang"},
    Text{18105, "caishichang"},
    Text{18106, "nongtian"},
    Text{18107, "cangku"},
    Text{18109, "太学院等级越高，可研究的科技越多"},
    Text{18110, "兵营等级越高，可招募的兵种越多"},
    Text{18111, "校场等级越高，可改造的兵种越多"},
    Text{18112, "升级建筑可以提高资源产量和容量"},
    Text{80009, "需要兵营%d级"},
    Text{80011, "需要工匠坊%d级"},
    Text{100000, "%s产量：%s/小时"},
    Text{100001, "产量随资源建筑的等级和数量提升"},
    Text{100002, "%s：资源产量+%d%%，剩余%s"},
    Text{100003, "%s产量+%d%%，剩余%s"},
    Text{100004, "城池处于废墟状态，所有资源产量减半，%s后恢复"},
    Text{280139, "您还没有加入军团"},
    Text{330005, "下轮日期：%s"},
};

// Ascending and unique.
static_assert(std::adjacent_find(TEXTS.begin(), TEXTS.end(), [](const Text& a, const Text& b) {
                  // Matches a neighbouring pair that breaks the order, so finding none, which
                  // returns end(), is the success case. Using >= and not > also rejects equal ids:
                  // 105 followed by 104 fails, and so does 105 followed by 105.
                  return a.first >= b.first;
              }) == TEXTS.end());

}  // namespace

std::optional<std::string_view> getTextWord(int id) {
    // Finds the first entry whose id is not below the wanted one, which may be a larger id: for
    // 105 it stops at 105, for 14 it stops at 20, and for 400000 it reaches end().
    auto it = std::lower_bound(TEXTS.begin(), TEXTS.end(), id,
                               [](const Text& t, int wanted) { return t.first < wanted; });
    // The end test comes first because end() must not be dereferenced; the id test then turns the
    // 20 found for 14 into nothing.
    if (it == TEXTS.end() || it->first != id) return std::nullopt;
    // The view covers a whole string literal, so it outlives the call and is followed by the zero
    // byte that printf-style functions need.
    return it->second;
}

}  // namespace game::TextWords
