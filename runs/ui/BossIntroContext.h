#pragma once
// The context of the boss intro window: the boss it presents.

#include "engine/core/Ref.h"

namespace quarnis {

class Unit;

class BossIntroContext {
public:
    explicit BossIntroContext(Unit* unit) : _unit(unit) {}

    Unit* GetUnit() const { return _unit.Get(); }

private:
    engine::Ref<Unit> _unit;
};

} // namespace quarnis
