#pragma once
// The module configuration the framework's module base and the module
// manager read: levels, the layers a module's root goes to, how a module
// comes on screen, the full-screen background variants, and the modules that
// are preloaded before their first show and released after staying hidden.
#include <array>
#include <string_view>

namespace game {

// Ordered for the level rule: opening a module closes the shown modules of the
// same or a higher level, except free-level and super-level ones. Free lies
// above normal, so opening a free-level screen leaves normal ones open.
struct ModuleLevel {
    static constexpr int UI_Z_ORDER_0 = 0;
    static constexpr int LOW_LEVEL = 1;
    static constexpr int NORMAL_LEVEL = 2;
    static constexpr int FREE_LEVEL = 3;
    static constexpr int SUPER_LEVEL = 4;
};

// Layer names of the state's screen layers, and drawing orders some modules
// and panels set on themselves.
struct ModuleLayer {
    static constexpr std::string_view UI_1_LAYER = "uiLayer";
    static constexpr std::string_view UI_2_LAYER = "ui2Layer";
    static constexpr std::string_view UI_3_LAYER = "ui3Layer";
    static constexpr std::string_view UI_TOP_LAYER = "uiTopLayer";
    static constexpr std::string_view UI_POP_LAYER = "popLayer";

    static constexpr int UI_Z_ORDER_1 = 1;
    static constexpr int UI_Z_ORDER_5 = 5;
    static constexpr int UI_Z_ORDER_12 = 12;
    static constexpr int UI_Z_ORDER_SEC_TOP = 1000;
    static constexpr int UI_Z_ORDER_TOP = 2000;
};

enum class ModuleShowType { NONE, LEFT, RIGHT, Animation };

enum class ModulePanelBgType {
    NONE,
    BACK,
    WHITE,
    BACKR,
    BACKR_WHITER,
    BACKR_WHITER2,
    LOTTERY,
    BLACKFULL,
    BATTLE
};

// A module released by time: seconds it may stay hidden, and the atlas pages
// with their frame lists preloaded before its first show and freed on release.
struct ModuleLoadEntry {
    std::string_view moduleName;
    int time;
    std::array<std::string_view, 1> textures;
    std::array<std::string_view, 1> plists;
};

struct ModuleLoadMap {
    static constexpr std::array<ModuleLoadEntry, 1> entries{{
        {"LotteryEquipModule",
         100,
         {"ui/lotteryEquip_ui_resouce_big_0.webp"},
         {"ui/lotteryEquip_ui_resouce_big_0.plist"}},
    }};

    // The module's entry, or null when it has none.
    static constexpr const ModuleLoadEntry* find(std::string_view moduleName) {
        for (const auto& e : entries) {
            if (e.moduleName == moduleName) return &e;
        }
        return nullptr;
    }
};

// The screens a module jump opens only for a member of a legion; the legion
// list and the application screen stay open to everyone.
struct LegionModuleList {
    static constexpr std::array<std::string_view, 8> entries{
        "LegionSceneModule",    "LegionHallModule",        "LegionScienceTechModule",
        "LegionShopModule",     "LegionWelfareModule",     "LegionAdviceModule",
        "LegionCombatCenterModule", "LegionHelpModule",
    };

    static constexpr bool contains(std::string_view moduleName) {
        for (auto name : entries) {
            if (name == moduleName) return true;
        }
        return false;
    }
};

}  // namespace game
