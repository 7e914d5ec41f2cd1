#pragma once
// The result codes of the building rules, named after their command and a
// number n, each -n; a cancel with nothing running (M100003_3) shares -2
// with M100003_2. A local reply carries the code in `rs`, so the client
// shows the same text as for the server's code.
namespace server::ErrorCodeDefine {

inline constexpr int M100001_1 = -1;
inline constexpr int M100001_2 = -2;
inline constexpr int M100001_3 = -3;
inline constexpr int M100001_4 = -4;
inline constexpr int M100001_5 = -5;
inline constexpr int M100001_6 = -6;
inline constexpr int M100001_7 = -7;
inline constexpr int M100001_8 = -8;
inline constexpr int M100001_9 = -9;
inline constexpr int M100001_10 = -10;
inline constexpr int M100001_11 = -11;

inline constexpr int M100003_1 = -1;
inline constexpr int M100003_2 = -2;
inline constexpr int M100003_3 = -2;

inline constexpr int M100004_1 = -1;
inline constexpr int M100004_2 = -2;
inline constexpr int M100004_3 = -3;
inline constexpr int M100004_4 = -4;
inline constexpr int M100004_5 = -5;
inline constexpr int M100004_7 = -7;
inline constexpr int M100004_8 = -8;

inline constexpr int M100005_1 = -1;
inline constexpr int M100005_2 = -2;

inline constexpr int M100006_1 = -1;
inline constexpr int M100006_2 = -2;
inline constexpr int M100006_3 = -3;
inline constexpr int M100006_4 = -4;
inline constexpr int M100006_5 = -5;
inline constexpr int M100006_6 = -6;
inline constexpr int M100006_7 = -7;
inline constexpr int M100006_8 = -8;
inline constexpr int M100006_9 = -9;
inline constexpr int M100006_10 = -10;
inline constexpr int M100006_11 = -11;
inline constexpr int M100006_12 = -12;
inline constexpr int M100006_13 = -13;
inline constexpr int M100006_14 = -14;
inline constexpr int M100006_15 = -15;
inline constexpr int M100006_16 = -16;
inline constexpr int M100006_17 = -17;
inline constexpr int M100006_18 = -18;
inline constexpr int M100006_19 = -19;
inline constexpr int M100006_20 = -20;
inline constexpr int M100006_21 = -21;
inline constexpr int M100006_22 = -22;
inline constexpr int M100006_23 = -23;
inline constexpr int M100006_24 = -24;
inline constexpr int M100006_25 = -25;
inline constexpr int M100006_26 = -26;
inline constexpr int M100006_27 = -27;
inline constexpr int M100006_28 = -28;

inline constexpr int M100011_1 = -1;

inline constexpr int M100012_1 = -1;

}  // namespace server::ErrorCodeDefine
