#pragma once
// The mode of every room but a wave room: cleared when every enemy that appeared is dead.

#include "runs/levels/LevelMode.h"

namespace quarnis {

class ClassicLevelMode : public LevelMode {};

} // namespace quarnis
