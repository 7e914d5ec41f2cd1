#pragma once
// The kinds of celebration the effect queue plays; lower values play first.
namespace game {

enum class EffectQueueType {
    LEVEL_UP = 1,
    GET_REWARD = 2,
    CAPACTITY = 3,
    DUNGEON_STAR = 4,
    UNLOCK = 5,
    GET_HERO = 6,
};

}  // namespace game
