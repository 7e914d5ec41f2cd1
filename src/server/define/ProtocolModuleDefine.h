/*
 * Numbers the modules and commands as plain integers that any rule or dispatcher can compare or
 * switch on. A command id holds its module: integer division by 10000 gives it, so 20017 belongs
 * to module 2 and 100012 to module 10. The ids are shared with the other end of the connection, so
 * renumbering one here alone would break the match.
 */
#pragma once
// The message ids the simulation knows: module ids NET_M<module> and command
// ids NET_M<module>_C<command>, the same numbers as the client's message ids.
namespace server::ProtocolModuleDefine {

inline constexpr int NET_M2 = 2;
// The id of the full role data that launching takes as `m20000`.
inline constexpr int NET_M2_C20000 = 20000;
inline constexpr int NET_M2_C20001 = 20001;
inline constexpr int NET_M2_C20002 = 20002;
inline constexpr int NET_M2_C20003 = 20003;
inline constexpr int NET_M2_C20004 = 20004;
inline constexpr int NET_M2_C20005 = 20005;
inline constexpr int NET_M2_C20006 = 20006;
inline constexpr int NET_M2_C20007 = 20007;
inline constexpr int NET_M2_C20008 = 20008;
inline constexpr int NET_M2_C20009 = 20009;
inline constexpr int NET_M2_C20010 = 20010;
inline constexpr int NET_M2_C20011 = 20011;
inline constexpr int NET_M2_C20012 = 20012;
inline constexpr int NET_M2_C20013 = 20013;
inline constexpr int NET_M2_C20014 = 20014;
inline constexpr int NET_M2_C20015 = 20015;
inline constexpr int NET_M2_C20016 = 20016;
inline constexpr int NET_M2_C20017 = 20017;
inline constexpr int NET_M2_C20200 = 20200;
inline constexpr int NET_M2_C20201 = 20201;
inline constexpr int NET_M2_C20300 = 20300;
inline constexpr int NET_M2_C20301 = 20301;
inline constexpr int NET_M2_C20400 = 20400;

inline constexpr int NET_M3 = 3;
inline constexpr int NET_M3_C30000 = 30000;

inline constexpr int NET_M10 = 10;
inline constexpr int NET_M10_C100000 = 100000;
inline constexpr int NET_M10_C100001 = 100001;
// The numbering skips 100002, so the range 100000 to 100012 holds twelve commands, not thirteen.
inline constexpr int NET_M10_C100003 = 100003;
inline constexpr int NET_M10_C100004 = 100004;
inline constexpr int NET_M10_C100005 = 100005;
inline constexpr int NET_M10_C100006 = 100006;
inline constexpr int NET_M10_C100007 = 100007;
inline constexpr int NET_M10_C100008 = 100008;
inline constexpr int NET_M10_C100009 = 100009;
inline constexpr int NET_M10_C100010 = 100010;
inline constexpr int NET_M10_C100011 = 100011;
inline constexpr int NET_M10_C100012 = 100012;

}  // namespace server::ProtocolModuleDefine
