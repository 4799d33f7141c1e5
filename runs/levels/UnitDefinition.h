#pragma once
// One unit of a dispersion group: the skin reference of its template and the stage intervals in which
// it may appear. Two definitions are the same unit when their references are the same asset.

#include "runs/levels/DynamicRange.h"

#include "persistence/skins/GameFactoryUnitReference.h"
#include "persistence/skins/QuarnisFactorySkin.h"

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace quarnis {

class UnitData;

class UnitDefinition : public DynamicRange {
public:
    std::shared_ptr<GameFactoryUnitReference> unitReference;

    UnitDefinition() = default;
    UnitDefinition(int lvlCount, std::shared_ptr<GameFactoryUnitReference> reference)
        : DynamicRange(lvlCount), unitReference(std::move(reference)) {}

    // The template the reference resolves to in the current skin; none without a reference, a value, or
    // when the value is no unit.
    engine::Ref<quarnis::Unit> Unit() const {
        return unitReference ? dynamic_cast<quarnis::Unit*>(unitReference->Current().Get()) : nullptr;
    }

    // The resolved template's data, which holds its use counter; none when the reference, the template
    // or its data is missing.
    quarnis::UnitData* Data() const {
        const engine::Ref<quarnis::Unit> unit = Unit();
        return unit ? unit->unitData.get() : nullptr;
    }

    friend bool operator==(const UnitDefinition& a, const UnitDefinition& b) {
        return a.unitReference == b.unitReference;
    }
    // 0 without a reference.
    std::size_t GetHashCode() const {
        return unitReference ? std::hash<const GameFactoryUnitReference*>{}(unitReference.get()) : 0u;
    }

    template <class V>
    void Fields(V& v) {
        DynamicRange::Fields(v);
        v("unitReference", unitReference);
    }
};

} // namespace quarnis
