#pragma once
// The kind of a room in a level flow.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class RoomType {
    CombatRoom = 0,
    BossRoom = 1,
    BlessingRoom = 2,
    SacrificeRoom = 3,
    SpecialRoom = 4,
    TutorialRoom = 5,
    None = 6,
    StartingRoom = 7,
    WaveRoom = 8,
    SkillChooseRoom = 9
};
PLATFORM_REFLECT_ENUM(RoomType, CombatRoom, BossRoom, BlessingRoom, SacrificeRoom, SpecialRoom, TutorialRoom, None,
                      StartingRoom, WaveRoom, SkillChooseRoom);

} // namespace quarnis
