#pragma once
// An enemy that cannot be hurt: hits change nothing and raise nothing.

#include "combat/units/Enemy.h"

namespace quarnis {

class DummyUnit : public Enemy {
public:
    bool TakeDamage(DamageInfo&) override { return false; }
};

} // namespace quarnis
