/*
 * Keeps each event name, module id and command id in one row of a preprocessor list and expands
 * every list at least twice: first into the constants of AppEvent, then into arrays that code can
 * loop over. Each expansion defines small helper macros, hands their names to a list and undefines
 * them straight afterwards, so the same helper names can get new bodies for the next pass. The
 * arrays refer to the AppEvent constants instead of repeating literals, so the struct has to come
 * before them. A new row adds both the constant and the array entry, at compile time and with no
 * registration call.
 */
#pragma once
// The names under which the parts of the client talk over the notification
// centre: the shell's groups and events, the module and command ids of the
// game protocol (a reply is published under its module id as the group and its
// command id as the event), and the events proxies raise, which all travel
// under the one group "PROXY_EVENT".
//
// The lists are X-macros so that the constants and the tables that walk them
// cannot disagree.
#include <array>
#include <string_view>

// Shell groups, each followed by its events.
#define GC_APP_SHELL_EVENTS(GROUP, EVENT)                                       \
    GROUP(MODULE_EVENT, "module_event")                                         \
    EVENT(MODULE_EVENT, MODULE_OPEN_EVENT, "module_open_event")                 \
    EVENT(MODULE_EVENT, MODULE_LOADING_OPEN_EVENT, "module_loading_open_event") \
    EVENT(MODULE_EVENT, MODULE_CLOSE_EVENT, "module_close_event")               \
    EVENT(MODULE_EVENT, MODULE_FINALIZE_EVENT, "module_finalize_event")         \
    GROUP(STATE_EVENT, "state_event")                                           \
    EVENT(STATE_EVENT, STATE_CHANGE_EVENT, "state_change_event")                \
    GROUP(SCENE_EVENT, "scene_event")                                           \
    EVENT(SCENE_EVENT, SCENE_ENTER_EVENT, "scene_enter_event")                  \
    EVENT(SCENE_EVENT, SCENEMAP_MOVE_UPDATE, "scenemap_move_update")            \
    EVENT(SCENE_EVENT, HIDE_MAIN_BTN, "hide_main_btn")                          \
    GROUP(GAME_EVENT, "game_event")                                             \
    EVENT(GAME_EVENT, GAME_LOGOUT_EVENT, "game_logout_event")                   \
    GROUP(NET_EVENT, "net_event")                                               \
    EVENT(NET_EVENT, NET_SEND_DATA, "net_send_data")                            \
    EVENT(NET_EVENT, NET_START_CONNECT, "net_start_connect")                    \
    EVENT(NET_EVENT, NET_SUCCESS_CONNECT, "net_success_connect")                \
    EVENT(NET_EVENT, NET_FAIL_CONNECT, "net_fail_connect")                      \
    EVENT(NET_EVENT, NET_SUCCESS_RECONNECT, "net_success_reconnect")            \
    EVENT(NET_EVENT, NET_HAND_CLOSE_CONNECT, "net_hand_close_connect")          \
    EVENT(NET_EVENT, NET_AUTO_CLOSE_CONNECT, "net_auto_close_connect")          \
    EVENT(NET_EVENT, NET_FAILURE_RECONNECT, "net_failure_reconnect")            \
    GROUP(LOADER_MAIN_EVENT, "loader_main_event")                               \
    EVENT(LOADER_MAIN_EVENT, LOADER_UPDATE_PROGRESS, "loader_update_progress")  \
    EVENT(LOADER_MAIN_EVENT, LOADER_UPDATE_STATE, "loader_update_state")        \
    GROUP(M2M_MAIN_EVENT, "m2m_main_event")                                     \
    EVENT(M2M_MAIN_EVENT, WATCH_WORLD_TILE, "watch_world_tile")                 \
    GROUP(NET_CHATNOTICE, "net_chatnotice")                                     \
    EVENT(NET_CHATNOTICE, CHAT_NOSEE_UPDATE, "chat_nosee_update")               \
    GROUP(UPDATE_COUNT, "update_count")                                         \
    EVENT(UPDATE_COUNT, SET_PGK_NUM, "set_pgk_num")                             \
    GROUP(UPDATE_RAD, "update_rad")                                             \
    EVENT(UPDATE_RAD, UP_RAD_COUNT, "up_rad_count")

// Message modules (11 and 18 are unused) and the command ids of each.
#define GC_APP_NET_MODULES(X)                            \
    X(1)  /* link and login */                           \
    X(2)  /* role */                                     \
    X(3)  /* system */                                   \
    X(4)  /* soldiers */                                 \
    X(5)  /* battle */                                   \
    X(6)  /* campaign dungeons and limited expedition */ \
    X(7)  /* troop formations */                         \
    X(8)  /* world map and marches */                    \
    X(9)  /* items */                                    \
    X(10) /* purchases */                                \
    X(12) /* skills */                                   \
    X(13) /* equipment and ordnance parts */             \
    X(14) /* chat */                                     \
    X(15) /* treasure and hero hunts */                  \
    X(16) /* mail */                                     \
    X(17) /* friends */                                  \
    X(19) /* quests */                                   \
    X(20) /* arena and arena reports */                  \
    X(21) /* leaderboards */                             \
    X(22) /* legion */                                   \
    X(23) /* activities */                               \
    X(24) /* gift code */                                \
    X(25) /* sharing into chat */                        \
    X(26) /* counsellors */                              \
    X(27) /* legion dungeon */                           \
    X(28) /* buildings */                                \
    X(29) /* generals */                                 \
    X(30) /* heroes */                                   \
    X(31) /* battle activity list */                     \
    X(32) /* world boss */                               \
    X(33) /* legion melee */                             \
    X(34) /* bandit camps */

// A row is X(module, command), and both arguments must be bare decimal numbers because they are
// pasted into identifiers: X(8, 80002) yields NET_M8_C80002. From module 2 on, each command is its
// module times 10000 plus a remainder, such as 22 * 10000 + 502 = 220502, but module 1 also owns
// 8888, 9998 and 9999, so dividing by 10000 does not recover the module for those. Numbers have
// gaps, for instance no 20006 or 280010, so a range cannot stand in for the list. Every row but
// the last ends in a backslash; without it the list would stop there.
#define GC_APP_NET_COMMANDS(X) \
    X(1, 8888)                 \
    X(1, 9998)                 \
    X(1, 9999)                 \
    X(1, 10000)                \
    X(1, 10001)                \
    X(1, 10002)                \
    X(2, 20000)                \
    X(2, 20001)                \
    X(2, 20002)                \
    X(2, 20003)                \
    X(2, 20004)                \
    X(2, 20005)                \
    X(2, 20007)                \
    X(2, 20008)                \
    X(2, 20009)                \
    X(2, 20010)                \
    X(2, 20011)                \
    X(2, 20012)                \
    X(2, 20013)                \
    X(2, 20014)                \
    X(2, 20015)                \
    X(2, 20016)                \
    X(2, 20017)                \
    X(2, 20018)                \
    X(2, 20200)                \
    X(2, 20201)                \
    X(2, 20300)                \
    X(2, 20301)                \
    X(2, 20400)                \
    X(2, 20500)                \
    X(2, 20501)                \
    X(2, 20502)                \
    X(2, 20600)                \
    X(2, 20601)                \
    X(2, 20700)                \
    X(3, 30101)                \
    X(3, 30102)                \
    X(3, 30103)                \
    X(3, 30104)                \
    X(3, 30105)                \
    X(4, 40000)                \
    X(4, 40001)                \
    X(4, 40002)                \
    X(5, 50000)                \
    X(5, 50001)                \
    X(6, 60001)                \
    X(6, 60002)                \
    X(6, 60003)                \
    X(6, 60004)                \
    X(6, 60005)                \
    X(6, 60006)                \
    X(6, 60100)                \
    X(6, 60101)                \
    X(6, 60102)                \
    X(6, 60103)                \
    X(6, 60104)                \
    X(6, 60105)                \
    X(6, 60106)                \
    X(7, 70001)                \
    X(8, 80000)                \
    X(8, 80001)                \
    X(8, 80002)                \
    X(8, 80003)                \
    X(8, 80004)                \
    X(8, 80005)                \
    X(8, 80006)                \
    X(8, 80007)                \
    X(8, 80008)                \
    X(8, 80009)                \
    X(8, 80010)                \
    X(8, 80011)                \
    X(8, 80012)                \
    X(8, 80013)                \
    X(8, 80014)                \
    X(8, 80015)                \
    X(8, 80016)                \
    X(8, 80103)                \
    X(8, 80104)                \
    X(8, 80107)                \
    X(8, 80108)                \
    X(9, 90001)                \
    X(9, 90002)                \
    X(9, 90003)                \
    X(9, 90004)                \
    X(9, 90005)                \
    X(9, 90006)                \
    X(9, 90007)                \
    X(10, 100003)              \
    X(10, 100004)              \
    X(10, 100007)              \
    X(10, 100008)              \
    X(12, 120000)              \
    X(12, 120001)              \
    X(12, 120002)              \
    X(13, 130001)              \
    X(13, 130002)              \
    X(13, 130003)              \
    X(13, 130005)              \
    X(13, 130006)              \
    X(13, 130007)              \
    X(13, 130102)              \
    X(13, 130103)              \
    X(13, 130104)              \
    X(13, 130105)              \
    X(13, 130106)              \
    X(13, 130107)              \
    X(13, 130108)              \
    X(13, 130109)              \
    X(14, 140000)              \
    X(14, 140001)              \
    X(14, 140002)              \
    X(14, 140003)              \
    X(14, 140004)              \
    X(14, 140005)              \
    X(14, 140006)              \
    X(14, 140007)              \
    X(14, 140008)              \
    X(14, 140009)              \
    X(15, 150000)              \
    X(15, 150001)              \
    X(15, 150002)              \
    X(15, 150003)              \
    X(15, 150004)              \
    X(15, 150005)              \
    X(15, 150006)              \
    X(15, 150007)              \
    X(15, 150008)              \
    X(16, 160000)              \
    X(16, 160001)              \
    X(16, 160002)              \
    X(16, 160003)              \
    X(16, 160004)              \
    X(16, 160005)              \
    X(16, 160006)              \
    X(16, 160007)              \
    X(17, 170000)              \
    X(17, 170001)              \
    X(17, 170002)              \
    X(17, 170003)              \
    X(17, 170004)              \
    X(17, 170005)              \
    X(17, 170006)              \
    X(19, 190000)              \
    X(19, 190001)              \
    X(19, 190002)              \
    X(19, 190003)              \
    X(19, 190004)              \
    X(20, 200000)              \
    X(20, 200001)              \
    X(20, 200003)              \
    X(20, 200004)              \
    X(20, 200005)              \
    X(20, 200006)              \
    X(20, 200100)              \
    X(20, 200101)              \
    X(20, 200102)              \
    X(20, 200104)              \
    X(20, 200105)              \
    X(21, 210000)              \
    X(22, 220000)              \
    X(22, 220001)              \
    X(22, 220002)              \
    X(22, 220003)              \
    X(22, 220004)              \
    X(22, 220005)              \
    X(22, 220006)              \
    X(22, 220007)              \
    X(22, 220008)              \
    X(22, 220009)              \
    X(22, 220010)              \
    X(22, 220011)              \
    X(22, 220012)              \
    X(22, 220013)              \
    X(22, 220014)              \
    X(22, 220015)              \
    X(22, 220100)              \
    X(22, 220101)              \
    X(22, 220102)              \
    X(22, 220103)              \
    X(22, 220104)              \
    X(22, 220200)              \
    X(22, 220201)              \
    X(22, 220202)              \
    X(22, 220203)              \
    X(22, 220204)              \
    X(22, 220205)              \
    X(22, 220206)              \
    X(22, 220207)              \
    X(22, 220208)              \
    X(22, 220209)              \
    X(22, 220210)              \
    X(22, 220211)              \
    X(22, 220212)              \
    X(22, 220213)              \
    X(22, 220214)              \
    X(22, 220215)              \
    X(22, 220216)              \
    X(22, 220217)              \
    X(22, 220218)              \
    X(22, 220219)              \
    X(22, 220220)              \
    X(22, 220221)              \
    X(22, 220300)              \
    X(22, 220400)              \
    X(22, 220500)              \
    X(22, 220501)              \
    X(22, 220502)              \
    X(23, 230000)              \
    X(23, 230001)              \
    X(23, 230002)              \
    X(23, 230003)              \
    X(23, 230004)              \
    X(23, 230005)              \
    X(23, 230006)              \
    X(23, 230007)              \
    X(23, 230008)              \
    X(23, 230009)              \
    X(23, 230010)              \
    X(23, 230011)              \
    X(23, 230012)              \
    X(23, 230013)              \
    X(23, 230014)              \
    X(23, 230015)              \
    X(23, 230016)              \
    X(23, 230017)              \
    X(23, 230018)              \
    X(23, 230019)              \
    X(23, 230020)              \
    X(23, 230021)              \
    X(23, 230022)              \
    X(23, 230023)              \
    X(23, 230024)              \
    X(23, 230025)              \
    X(24, 240000)              \
    X(25, 250000)              \
    X(26, 260000)              \
    X(26, 260001)              \
    X(26, 260002)              \
    X(26, 260003)              \
    X(26, 260004)              \
    X(26, 260005)              \
    X(26, 260006)              \
    X(27, 270000)              \
    X(27, 270001)              \
    X(27, 270002)              \
    X(27, 270003)              \
    X(27, 270004)              \
    X(28, 280001)              \
    X(28, 280002)              \
    X(28, 280003)              \
    X(28, 280004)              \
    X(28, 280005)              \
    X(28, 280006)              \
    X(28, 280007)              \
    X(28, 280008)              \
    X(28, 280009)              \
    X(28, 280011)              \
    X(28, 280012)              \
    X(28, 280013)              \
    X(28, 280014)              \
    X(28, 280015)              \
    X(28, 280016)              \
    X(28, 280017)              \
    X(29, 290001)              \
    X(29, 290003)              \
    X(29, 290004)              \
    X(29, 290005)              \
    X(30, 300000)              \
    X(30, 300001)              \
    X(30, 300002)              \
    X(30, 300003)              \
    X(30, 300004)              \
    X(30, 300005)              \
    X(31, 310000)              \
    X(32, 320000)              \
    X(32, 320001)              \
    X(32, 320002)              \
    X(32, 320003)              \
    X(32, 320004)              \
    X(32, 320005)              \
    X(32, 320006)              \
    X(32, 320007)              \
    X(32, 320008)              \
    X(32, 320009)              \
    X(33, 330000)              \
    X(33, 330001)              \
    X(33, 330002)              \
    X(33, 330003)              \
    X(33, 330004)              \
    X(33, 330005)              \
    X(33, 330006)              \
    X(33, 330007)              \
    X(33, 330008)              \
    X(33, 330009)              \
    X(33, 330010)              \
    X(33, 330100)              \
    X(33, 330101)              \
    X(34, 340000)              \
    X(34, 340001)              \
    X(34, 340002)

// Proxy events, by the proxy that raises them.
#define GC_APP_PROXY_EVENTS(X)                                                                     \
    X(PROXY_ACTIVITY_INFO, "proxy_activity_info")                             /* Activity */       \
    X(PROXY_ACTIVITY_PARTSGOD_GETREWARD, "proxy_activity_partsgod_getreward") /* Activity */       \
    X(PROXY_ACTIVITY_PARTSGOD_SETFREE, "proxy_activity_partsgod_setfree")     /* Activity */       \
    X(PROXY_ACTIVITY_PARTSGOD_UPDATERANKDATA,                                                      \
      "proxy_activity_partsgod_updaterankdata")                   /* Activity */                   \
    X(PROXY_GET_REWARD, "proxy_get_reward")                       /* Activity */                   \
    X(PROXY_JUMP_POS, "proxy_jump_pos")                           /* Activity */                   \
    X(PROXY_LABA_INFO, "proxy_laba_info")                         /* Activity */                   \
    X(PROXY_LEGION_GIFT, "proxy_legion_gift")                     /* Activity */                   \
    X(PROXY_NEW_ACT, "proxy_new_act")                             /* Activity */                   \
    X(PROXY_PKG_INFO, "proxy_pkg_info")                           /* Activity */                   \
    X(PROXY_REMOVE_ACT, "proxy_remove_act")                       /* Activity */                   \
    X(PROXY_RESET_TTDATA, "proxy_reset_ttdata")                   /* Activity */                   \
    X(PROXY_SHOW_REDPKGVIEW, "proxy_show_redpkgview")             /* Activity */                   \
    X(PROXY_UPDATE_ACTIVITY_RANK, "proxy_update_activity_rank")   /* Activity */                   \
    X(PROXY_UPDATE_ACTVIEW, "proxy_update_actview")               /* Activity */                   \
    X(PROXY_UPDATE_COUNT, "proxy_update_count")                   /* Activity */                   \
    X(PROXY_UPDATE_LIMIT, "proxy_update_limit")                   /* Activity */                   \
    X(PROXY_UPDATE_ONE, "proxy_update_one")                       /* Activity */                   \
    X(PROXY_UPDATE_ZPVIEW, "proxy_update_zpview")                 /* Activity */                   \
    X(PROXY_ARENA_ALLINFOS, "proxy_arena_allinfos")               /* Arena */                      \
    X(PROXY_ARENA_GETREWARD, "proxy_arena_getreward")             /* Arena */                      \
    X(PROXY_ARENA_PERMAILS_UPDATE, "proxy_arena_permails_update") /* Arena */                      \
    X(PROXY_ARENA_READMAIL, "proxy_arena_readmail")               /* Arena */                      \
    X(PROXY_ARENA_REFRESHTIME, "proxy_arena_refreshtime")         /* Arena */                      \
    X(PROXY_BANDIT_DUNGEON_UPDATE, "proxy_bandit_dungeon_update") /* BanditDungeon */              \
    X(PROXY_BATTLE_END, "proxy_battle_end")                       /* Battle */                     \
    X(PROXY_BATTLEACTIVITY_UPDATE_LISTVIEW,                                                        \
      "proxy_battleactivity_update_listview")                                 /* BattleActivity */ \
    X(PROXY_BATTLE_ACTIVITY_UPDATE, "proxy_battle_activity_update")           /* BattleActivity */ \
    X(PROXY_FIGHTREPORTS_CHANGE, "proxy_fightreports_change")                 /* BattleActivity */ \
    X(PROXY_GETFIGHTINFOS, "proxy_getfightinfos")                             /* BattleActivity */ \
    X(PROXY_GETLEGIONLISTS, "proxy_getlegionlists")                           /* BattleActivity */ \
    X(PROXY_GETMYLEGIONLISTS, "proxy_getmylegionlists")                       /* BattleActivity */ \
    X(PROXY_OPENWARLORDS, "proxy_openwarlords")                               /* BattleActivity */ \
    X(PROXY_SETSIGNSUCCEED, "proxy_setsignsucceed")                           /* BattleActivity */ \
    X(PROXY_WARLORDSCOMBAT, "proxy_warlordscombat")                           /* BattleActivity */ \
    X(PROXY_WARLORDSSIGN_OPEN, "proxy_warlordssign_open")                     /* BattleActivity */ \
    X(PROXY_WARLORDSWORLD, "proxy_warlordsworld")                             /* BattleActivity */ \
    X(PROXY_WINSRANKLEGIONS, "proxy_winsranklegions")                         /* BattleActivity */ \
    X(PROXY_WINSRANKMEMBERS, "proxy_winsrankmembers")                         /* BattleActivity */ \
    X(PROXY_WORLDBOSS_ACTIVITY_END, "proxy_worldboss_activity_end")           /* BattleActivity */ \
    X(PROXY_WORLDBOSS_BOSS_DIED, "proxy_worldboss_boss_died")                 /* BattleActivity */ \
    X(PROXY_WORLDBOSS_CANCEL_COLDDOWN, "proxy_worldboss_cancel_colddown")     /* BattleActivity */ \
    X(PROXY_WORLDBOSS_SET_TEAM, "proxy_worldboss_set_team")                   /* BattleActivity */ \
    X(PROXY_WORLDBOSS_SHOW_MYATTACK, "proxy_worldboss_show_myattack")         /* BattleActivity */ \
    X(PROXY_WORLDBOSS_SHOW_VIEW, "proxy_worldboss_show_view")                 /* BattleActivity */ \
    X(PROXY_WORLDBOSS_UPDATE_AUTOBATTLE, "proxy_worldboss_update_autobattle") /* BattleActivity */ \
    X(PROXY_WORLDBOSS_UPDATE_BOSSINFO, "proxy_worldboss_update_bossinfo")     /* BattleActivity */ \
    X(PROXY_WORLDBOSS_UPDATE_INSPIREVIEW,                                                          \
      "proxy_worldboss_update_inspireview")                                   /* BattleActivity */ \
    X(PROXY_WORLDBOSS_UPDATE_RANKVIEW, "proxy_worldboss_update_rankview")     /* BattleActivity */ \
    X(BUILDING_AUTO_UPGRATE, "building_auto_upgrate")                         /* Building */       \
    X(BUILDING_ISCANBUYBUILDING, "building_iscanbuybuilding")                 /* Building */       \
    X(BUILDING_LEVEL_UP, "building_level_up")                                 /* Building */       \
    X(BUILDING_SUCCESS_UPDATE, "building_success_update")                     /* Building */       \
    X(PROXY_BUILDING_ALL_UPDATE, "proxy_building_all_update")                 /* Building */       \
    X(PROXY_BUILDING_BUY_FIELD, "proxy_building_buy_field")                   /* Building */       \
    X(PROXY_BUILDING_MULT_UPDATE, "proxy_building_mult_update")               /* Building */       \
    X(PROXY_BUILDING_UPDATE, "proxy_building_update")                         /* Building */       \
    X(ENTER_PRIVATE, "enter_private")                                         /* Chat */           \
    X(PROXY_CHAT_RESP, "proxy_chat_resp")                                     /* Chat */           \
    X(PROXY_GET_CHATPERSON_INFO, "proxy_get_chatperson_info")                 /* Chat */           \
    X(PROXY_GET_CHAT_INFO, "proxy_get_chat_info")                             /* Chat */           \
    X(PROXY_PRIVATECHAT, "proxy_privatechat")                                 /* Chat */           \
    X(PROXY_PRIVATECHAT_INFO, "proxy_privatechat_info")                       /* Chat */           \
    X(PROXY_SELF_WRITEMAIL, "proxy_self_writemail")                           /* Chat */           \
    X(PROXY_SHIELDCHAT_INFO, "proxy_shieldchat_info")                         /* Chat */           \
    X(PROXY_ADVANCED, "proxy_advanced")                                       /* Consigliere */    \
    X(PROXY_CONSIGRECRUIT, "proxy_consigrecruit")                             /* Consigliere */    \
    X(PROXY_CONSUGOREQ, "proxy_consugoreq")                                   /* Consigliere */    \
    X(PROXY_GET_CONINFO, "proxy_get_coninfo")                                 /* Consigliere */    \
    X(PROXY_ONEKEY, "proxy_onekey")                                           /* Consigliere */    \
    X(PROXY_RESOLVE, "proxy_resolve")                                         /* Consigliere */    \
    X(PROXY_UPGRADE, "proxy_upgrade")                                         /* Consigliere */    \
    X(PROXY_DUNGEON_BUY_TIMES, "proxy_dungeon_buy_times")                     /* Dungeon */        \
    X(PROXY_DUNGEON_FIGHT_OVER, "proxy_dungeon_fight_over")                   /* Dungeon */        \
    X(PROXY_DUNGEON_FIRST_PASS, "proxy_dungeon_first_pass")                   /* Dungeon */        \
    X(PROXY_DUNGEON_GET_BOXREWARD, "proxy_dungeon_get_boxreward")             /* Dungeon */        \
    X(PROXY_DUNGEON_GET_INFOS, "proxy_dungeon_get_infos")                     /* Dungeon */        \
    X(PROXY_DUNGEON_GET_NEWGIFT, "proxy_dungeon_get_newgift")                 /* Dungeon */        \
    X(PROXY_DUNGEON_LIST_INFO_UPDATE, "proxy_dungeon_list_info_update")       /* Dungeon */        \
    X(PROXY_DUNGEON_RESET_DATA, "proxy_dungeon_reset_data")                   /* Dungeon */        \
    X(PROXY_DUNGEONX_BOX_UPDATE, "proxy_dungeonx_box_update")                 /* DungeonX */       \
    X(PROXY_DUNGEONX_CHAPTER_UPDATE, "proxy_dungeonx_chapter_update")         /* DungeonX */       \
    X(PROXY_DUNGEONX_EVENT_ANSWER, "proxy_dungeonx_event_answer")             /* DungeonX */       \
    X(PROXY_DUNGEONX_EVENT_UPDATE, "proxy_dungeonx_event_update")             /* DungeonX */       \
    X(PROXY_UPDATE_ALL_HERO, "proxy_update_all_hero")                         /* Equip */          \
    X(PROXY_UPDATE_All_EQUIPS, "proxy_update_all_equips")                     /* Equip */          \
    X(PROXY_UPDATE_EQUIP_MAINVIEW, "proxy_update_equip_mainview")             /* Equip */          \
    X(PROXY_UPDATE_EQUIP_VIEW, "proxy_update_equip_view")                     /* Equip */          \
    X(PROXY_UPDATE_IMG_VIEW, "proxy_update_img_view")                         /* Equip */          \
    X(PROXY_UPDATE_TEAM_OTHER_INFO, "proxy_update_team_other_info")           /* Equip */          \
    X(PROXY_UPDATE_TOUCH_STATE, "proxy_update_touch_state")                   /* Equip */          \
    X(PROXY_FRIEND_BLESS_UPDATE, "proxy_friend_bless_update")                 /* Friend */         \
    X(PROXY_FRIEND_INFO_UPDATE, "proxy_friend_info_update")                   /* Friend */         \
    X(PROXY_FRIEND_SEARCH, "proxy_friend_search")                             /* Friend */         \
    X(PROXY_HEROBF_UPDATE_VIEW, "proxy_herobf_update_view")                   /* Hero */           \
    X(PROXY_HEROLVUP_UPDATE_VIEW, "proxy_herolvup_update_view")               /* Hero */           \
    X(PROXY_HEROSZ_UPDATE_VIEW, "proxy_herosz_update_view")                   /* Hero */           \
    X(PROXY_HEROZF_UPDATE_VIEW, "proxy_herozf_update_view")                   /* Hero */           \
    X(PROXY_HERO_POS_CHANGE, "proxy_hero_pos_change")                         /* Hero */           \
    X(PROXY_HERO_UPDATE_INFO, "proxy_hero_update_info")                       /* Hero */           \
    X(PROXY_BAG_CHANGEPOINT, "proxy_bag_changepoint")                         /* Item */           \
    X(PROXY_BAG_ESPECIALUSE, "proxy_bag_especialuse")                         /* Item */           \
    X(PROXY_BAG_LEGIONCONTRIBUTE, "proxy_bag_legioncontribute")               /* Item */           \
    X(PROXY_BAG_OPENMAP, "proxy_bag_openmap")                                 /* Item */           \
    X(PROXY_BAG_SURFACEGOODSUSE, "proxy_bag_surfacegoodsuse")                 /* Item */           \
    X(PROXY_BAG_UPDATE, "proxy_bag_update")                                   /* Item */           \
    X(PROXY_BUYGOODS_UPDATE, "proxy_buygoods_update")                         /* Item */           \
    X(PROXY_ITEMINFO_UPDATE, "proxy_iteminfo_update")                         /* Item */           \
    X(ITEM_BUFF_UPDATE, "item_buff_update")                                   /* ItemBuff */       \
    X(PROXY_LEGION_ADVICE_INFO_UPDATE, "proxy_legion_advice_info_update")     /* Legion */         \
    X(PROXY_LEGION_APPROVE_POINT_UPDATE, "proxy_legion_approve_point_update") /* Legion */         \
    X(PROXY_LEGION_BUILDING_UPDATE, "proxy_legion_building_update")           /* Legion */         \
    X(PROXY_LEGION_CONTRIBUTE_UPDATE, "proxy_legion_contribute_update")       /* Legion */         \
    X(PROXY_LEGION_EXIT_INFO, "proxy_legion_exit_info")                       /* Legion */         \
    X(PROXY_LEGION_INFO_UPDATE, "proxy_legion_info_update")                   /* Legion */         \
    X(PROXY_LEGION_MEMBER_UPDATE, "proxy_legion_member_update")               /* Legion */         \
    X(PROXY_LEGION_SCITECH_UPDATE, "proxy_legion_scitech_update")             /* Legion */         \
    X(PROXY_LEGION_SHOP_INFO_UPDATE, "proxy_legion_shop_info_update")         /* Legion */         \
    X(PROXY_LIMIT_INFO_UPDATE, "proxy_limit_info_update")                     /* LimitExp */       \
    X(PROXY_BUY_LOTTERY, "proxy_buy_lottery")                                 /* Lottery */        \
    X(PROXY_HEROLOTTERY_UPDATE, "proxy_herolottery_update")                   /* Lottery */        \
    X(PROXY_LOTTERY_INFOS_CHANGE, "proxy_lottery_infos_change")               /* Lottery */        \
    X(PROXY_MAIL_CHECKINFO, "proxy_mail_checkinfo")                           /* Mail */           \
    X(PROXY_MAIL_INFO, "proxy_mail_info")                                     /* Mail */           \
    X(PROXY_MAIL_NEWMAIL, "proxy_mail_newmail")                               /* Mail */           \
    X(PROXY_MAIL_PICKUP_MAIL, "proxy_mail_pickup_mail")                       /* Mail */           \
    X(PROXY_MAIL_REMOVEMAIL, "proxy_mail_removemail")                         /* Mail */           \
    X(PROXY_MAIL_RUNBATTLE, "proxy_mail_runbattle")                           /* Mail */           \
    X(PROXY_MAIL_SENDMAIL, "proxy_mail_sendmail")                             /* Mail */           \
    X(PROXY_RANK_INFO_UPDATE, "proxy_rank_info_update")                       /* Rank */           \
    X(PROXY_REDPOINT_UPDATE, "proxy_redpoint_update")                         /* RedPoint */       \
    X(POWER_VALUE_UPDATE, "power_value_update")                               /* Role */           \
    X(PROXY_BUILDING_MOVE, "proxy_building_move")                             /* Role */           \
    X(PROXY_EVERYDAYLOGGIFT_INFO_UPDATE, "proxy_everydayloggift_info_update") /* Role */           \
    X(PROXY_GET_ROLE_INFO, "proxy_get_role_info")                             /* Role */           \
    X(PROXY_LEGION_MAINSCENE_BUILDING_UPDATE, "proxy_legion_mainscene_building_update") /* Role */ \
    X(PROXY_OPENSERVERGIFT_INFO_UPDATE, "proxy_openservergift_info_update")             /* Role */ \
    X(PROXY_REWARD_RESP, "proxy_reward_resp")                                           /* Role */ \
    X(PROXY_UPDATE_BUFF_NUM, "proxy_update_buff_num")                                   /* Role */ \
    X(PROXY_UPDATE_ROLE_HEAD, "proxy_update_role_head")                                 /* Role */ \
    X(PROXY_UPDATE_ROLE_INFO, "proxy_update_role_info")                                 /* Role */ \
    X(PROXY_UPDATE_ROLE_NAME, "proxy_update_role_name")                                 /* Role */ \
    X(PROXY_UPDATE_ROLE_POWER, "proxy_update_role_power")                               /* Role */ \
    X(PROXY_SKILL_INFO_UPDATE, "proxy_skill_info_update")       /* Skill */                        \
    X(BAD_SOLDIER_LIST_UPDATE, "bad_soldier_list_update")       /* Soldier */                      \
    X(PROXY_SOLIDER_INFO, "proxy_solider_info")                 /* Soldier */                      \
    X(PROXY_SOLIDER_MOFIDY, "proxy_solider_mofidy")             /* Soldier */                      \
    X(PROXY_TEAM_BEATTACTION, "proxy_team_beattaction")         /* Soldier */                      \
    X(TASK_TEAM_INFO_UPDATE, "task_team_info_update")           /* Soldier */                      \
    X(PROXY_SYSTEM_CHARGESUCESS, "proxy_system_chargesucess")   /* System */                       \
    X(PROXY_SYSTEM_HEARTBEAT, "proxy_system_heartbeat")         /* System */                       \
    X(PROXY_SYSTEM_LOGIN, "proxy_system_login")                 /* System */                       \
    X(PROXY_SYSTEM_LOGINGATE, "proxy_system_logingate")         /* System */                       \
    X(PROXY_SYSTEM_OTHERLOGIN, "proxy_system_otherlogin")       /* System */                       \
    X(TIME_AUTO_UPGRATE, "time_auto_upgrate")                   /* System */                       \
    X(PROXY_TASK_INFO_UPDATE, "proxy_task_info_update")         /* Task */                         \
    X(PROXY_UPDATE_VIPBOXVIEW, "proxy_update_vipboxview")       /* VIPBox */                       \
    X(PROXY_UPDATE_VIPREBATEVIEW, "proxy_update_viprebateview") /* VipRebate */

namespace game {

// A struct used as a scope: everything in it is a static constexpr member, so no object is needed,
// and such members are implicitly inline, so they need no definition in a source file either.
// Group names, event names, module ids, command ids and proxy event names all share this one
// scope, so a name repeated anywhere in the lists fails to compile. The scope also keeps them
// apart from equal names elsewhere: AppEvent::BUILDING_LEVEL_UP is the text "building_level_up",
// while SystemTimerConfig::BUILDING_LEVEL_UP is the number 3. BUILDING_AUTO_UPGRATE is likewise a
// text here and the number 39 there.
struct AppEvent {
// Turns a group row into a constant, so GROUP(NET_EVENT, "net_event") becomes a string_view member
// NET_EVENT holding "net_event". The semicolon belongs to the macro body because the list rows
// have no separators between them. The definition lasts just for the expansion below and is
// undefined after it, since the arrays further down define GC_APP_GROUP again with other bodies,
// and redefining a live macro with a different body is an error. The string_view points at a
// string literal, which lives as long as the program, so the constant can be copied and kept
// without owning anything.
#define GC_APP_GROUP(NAME, VALUE) static constexpr std::string_view NAME = VALUE;
// Does the same for an event row but drops the first argument, so EVENT(NET_EVENT, NET_SEND_DATA,
// "net_send_data") becomes NET_SEND_DATA alone, with nothing in the constant to tell its group.
// Code that needs the pair has to add AppEvent::NET_EVENT itself or take it from APP_EVENT_NAMES,
// where the first argument is used. That later use is also what checks the argument: a group that
// is not a member of AppEvent fails to compile there, whereas a wrong but existing group compiles
// and files the event under that group.
#define GC_APP_EVENT(GROUP, NAME, VALUE) static constexpr std::string_view NAME = VALUE;
    // The helper macros are passed by name, without parentheses, so they are not expanded until
    // the list has put them in place of GROUP and EVENT and the result is scanned again. This
    // yields 33 members, 10 groups and 23 events. No semicolon follows because each helper
    // supplies its own. The compiler rejects a repeated member name but not a repeated text; texts
    // have to stay distinct within a group, since two equal ones would name the same event. Each
    // text is the lower-case form of its constant, which makes a clash easy to spot.
    GC_APP_SHELL_EVENTS(GC_APP_GROUP, GC_APP_EVENT)
#undef GC_APP_GROUP
#undef GC_APP_EVENT

#define GC_APP_MODULE(M) static constexpr int NET_M##M = M;
    GC_APP_NET_MODULES(GC_APP_MODULE)
#undef GC_APP_MODULE
#define GC_APP_COMMAND(M, C) static constexpr int NET_M##M##_C##C = C;
    GC_APP_NET_COMMANDS(GC_APP_COMMAND)
#undef GC_APP_COMMAND

    // The one group of every proxy event.
    static constexpr std::string_view PROXY_EVENT = "PROXY_EVENT";
// Proxy rows carry no group column, so a name and a text suffice: X(PROXY_BAG_UPDATE,
// "proxy_bag_update") becomes the member PROXY_BAG_UPDATE. The proxy noted at the end of a row is
// a comment, stripped before macros are expanded, so neither the constants nor the arrays can tell
// which proxy raises an event. Those notes have to stay in the slash-star form: backslashes join
// the lines before comments are removed, so a double-slash note would swallow the rows after it.
// The same joining lets a long row, such as that of PROXY_BATTLEACTIVITY_UPDATE_LISTVIEW, run over
// two lines.
#define GC_APP_PROXY(NAME, VALUE) static constexpr std::string_view NAME = VALUE;
    // These names join the shell's in the same scope, so a proxy event cannot reuse a shell name:
    // UPDATE_COUNT is a shell group, and PROXY_UPDATE_COUNT is a separate member. Since all proxy
    // events travel under one group, their texts must differ across all proxies, not just within
    // one; two names with equal texts would compile and could not be told apart by group and
    // event. The prefix is no test for a proxy event, as ENTER_PRIVATE and POWER_VALUE_UPDATE are
    // listed without it. PROXY_UPDATE_All_EQUIPS has mixed case in its name, but its text is all
    // lower case.
    GC_APP_PROXY_EVENTS(GC_APP_PROXY)
#undef GC_APP_PROXY
};

// The element type of APP_EVENT_NAMES: a group together with one event below it. It is an
// aggregate without constructors, so the array's rows fill it by position, {group, event};
// swapping the two fields would still compile, as both are string_view, and would silently turn
// every pair round. Shell pairs come first, at indexes 0 to 22, with {"module_event",
// "module_open_event"} at 0, and proxy pairs start at 23 with {"PROXY_EVENT",
// "proxy_activity_info"}. Protocol replies are not among them: those are numbered, and
// APP_NET_COMMANDS lists them as AppCommandId.
struct AppEventName {
    // One of the 10 shell groups, or AppEvent::PROXY_EVENT for a proxy event. Groups repeat from
    // entry to entry, as with the 8 entries that hold "net_event", so walking the pairs to collect
    // groups gives duplicates; APP_SHELL_GROUPS has each shell group once. The text of PROXY_EVENT
    // is upper case, unlike the shell groups, which are lower case, and string_view comparison is
    // case-sensitive, so "proxy_event" would not match it. The view refers to a literal and owns
    // nothing, so copies of it stay valid for the whole run.
    std::string_view group;
    // The event's text, not its constant's name: the entry for MODULE_CLOSE_EVENT holds
    // "module_close_event". The array reads it from the AppEvent member, not from the list's text
    // column, so it is the same value that code using the constant sees. Compare it with ==, which
    // looks at length and characters; the pointers from data() need not match for equal texts
    // written in different places. The text alone may not suggest its group, as HIDE_MAIN_BTN lies
    // under SCENE_EVENT and SET_PGK_NUM under UPDATE_COUNT, so keep the group beside it when
    // passing an entry on.
    std::string_view event;
};

// The numeric counterpart of AppEventName and the element type of APP_NET_COMMANDS. The pair is
// kept whole because the module cannot be worked out from every command: 80103 / 10000 gives 8,
// but 8888 / 10000 gives 0 although that command belongs to module 1. As an aggregate it is filled
// by position, {module, command}, and with both fields int a swap would compile unnoticed, {80103,
// 8} being as valid to the compiler as {8, 80103}. It declares no comparison operators, so code
// that looks for a pair has to compare the two fields itself.
struct AppCommandId {
    // The protocol module, taken from a NET_M constant, so it is one of the ids in
    // APP_NET_MODULES. Neighbouring entries of the array share it, as the rows are written module
    // by module, so all commands of a module form one unbroken run: module 7 has a run of one,
    // 70001, and module 29 a run of four, from 290001 to 290005 with no 290002. That grouping
    // comes from the order of the rows alone and nothing enforces it, so a new command belongs
    // beside the others of its module.
    int module;
    // The full command id, with the module's digits included, not an offset within the module: the
    // entry for module 24 holds 240000 and not 0. No number in the list appears under two modules,
    // but the compiler would not stop it, because the module is part of the constant's name: X(2,
    // 20000) and X(3, 20000) would give NET_M2_C20000 and NET_M3_C20000. The largest value,
    // 340002, does not fit in 16 bits, so storing it in a uint16_t would cut it down to 340002 %
    // 65536 = 12322.
    int command;
};

// Defining GC_APP_EVENT with an empty body makes the event rows vanish, so the groups remain: 10
// elements from "module_event" to "update_rad", in list order. PROXY_EVENT is not among them,
// because it is declared by hand in AppEvent and not by a GROUP row; code that wants every text
// group has to add it. std::to_array takes the element count from the braces, so a new group needs
// no size to be updated, and the comma after the last element is allowed there. It is a function,
// not a macro, which is what permits preprocessor directives between its parentheses.
inline constexpr auto APP_SHELL_GROUPS = std::to_array<std::string_view>({
#define GC_APP_GROUP(NAME, VALUE) AppEvent::NAME,
#define GC_APP_EVENT(GROUP, NAME, VALUE)
    GC_APP_SHELL_EVENTS(GC_APP_GROUP, GC_APP_EVENT)
#undef GC_APP_GROUP
#undef GC_APP_EVENT
});

// Every (group, event) pair: the shell's, then the proxy events.
inline constexpr auto APP_EVENT_NAMES = std::to_array<AppEventName>({
#define GC_APP_GROUP(NAME, VALUE)
#define GC_APP_EVENT(GROUP, NAME, VALUE) {AppEvent::GROUP, AppEvent::NAME},
    GC_APP_SHELL_EVENTS(GC_APP_GROUP, GC_APP_EVENT)
#undef GC_APP_GROUP
#undef GC_APP_EVENT
#define GC_APP_PROXY(NAME, VALUE) {AppEvent::PROXY_EVENT, AppEvent::NAME},
        GC_APP_PROXY_EVENTS(GC_APP_PROXY)
#undef GC_APP_PROXY
});

// The module ids in ascending order, each once: 32 elements, since 11 and 18 have no row. An index
// is therefore not the id minus one throughout: index 9 holds 10, index 10 holds 12, index 16
// holds 19 and index 31 holds 34. Look an id up by value, not by position. Each id here has at
// least one entry in APP_NET_COMMANDS, though a module row without commands would compile too.
// Being inline, the array is one object shared by all sources that include the header, not a copy
// in each.
inline constexpr auto APP_NET_MODULES = std::to_array<int>({
#define GC_APP_MODULE(M) AppEvent::NET_M##M,
    GC_APP_NET_MODULES(GC_APP_MODULE)
#undef GC_APP_MODULE
});

// Both fields go through AppEvent, so a row is checked as it is expanded: X(28, 280007) becomes
// {AppEvent::NET_M28, AppEvent::NET_M28_C280007}, that is {28, 280007}, while a row for module 11
// would fail, as there is no NET_M11. A new module thus needs its row in GC_APP_NET_MODULES for
// its commands to compile. A row with a wrong but listed module passes and pairs the command with
// that module. The entries run from {1, 8888} to {34, 340002}, sorted by module and then command,
// yet no static_assert holds that order, so a binary search would depend on the rows staying
// sorted.
inline constexpr auto APP_NET_COMMANDS = std::to_array<AppCommandId>({
#define GC_APP_COMMAND(M, C) {AppEvent::NET_M##M, AppEvent::NET_M##M##_C##C},
    GC_APP_NET_COMMANDS(GC_APP_COMMAND)
#undef GC_APP_COMMAND
});

}  // namespace game
