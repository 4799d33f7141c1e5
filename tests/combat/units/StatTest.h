#pragma once
// The clean slate of the stat tests: the engine world with a global game object (whose end-of-frame
// queue carries the per-frame signals), stats made at run time with a base value, and a counter of a
// signal's dispatches.

#include "combat/units/BoolDynamicAttribute.h"
#include "combat/units/FloatDynamicAttribute.h"
#include "combat/units/IntDynamicAttribute.h"

#include "core/services/DefaultGame.h"

#include "base/signals/Signal.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis::test {

// Sets the designer fields that the stats keep protected.
class TestFloatStat : public FloatDynamicAttribute {
public:
    void SetBase(float value) { baseValue = value; }
    void SetLooks(platform::localisation::LocalizedString defaultName,
                  std::shared_ptr<GameFactoryLocalizedStringReference> skinName,
                  std::shared_ptr<engine::Sprite> defaultIcon, std::shared_ptr<GameFactorySpriteReference> skinIcon) {
        nameLocalizedDefault = std::move(defaultName);
        nameLocalized = std::move(skinName);
        iconDefault = std::move(defaultIcon);
        icon = std::move(skinIcon);
    }
};
class TestIntStat : public IntDynamicAttribute {
public:
    void SetBase(int value) { baseValue = value; }
};
class TestBoolStat : public BoolDynamicAttribute {
public:
    void Set(bool value, BoolAttributeEvaluation how) {
        defaultValue = value;
        evaluation = how;
    }
};

// Counts the dispatches of a signal while alive.
class DispatchCounter {
public:
    explicit DispatchCounter(base::signals::Signal<>& signal) : _signal(signal) { _signal.AddListener(Callback()); }
    ~DispatchCounter() { _signal.RemoveListener(Callback()); }
    DispatchCounter(const DispatchCounter&) = delete;
    DispatchCounter& operator=(const DispatchCounter&) = delete;

    int count = 0;

private:
    void Count() { ++count; }
    base::signals::Signal<>::Callback Callback() {
        return base::signals::Signal<>::Callback::Bind(this, &DispatchCounter::Count);
    }
    base::signals::Signal<>& _signal;
};

class StatTest : public engine::test::EngineTest {
protected:
    StatTest() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }

    static std::shared_ptr<TestFloatStat> FloatStat(float base, const std::string& name = "Stat") {
        auto stat = engine::Asset::CreateInstance<TestFloatStat>();
        stat->SetBase(base);
        stat->SetName(name);
        return stat;
    }
    static std::shared_ptr<TestIntStat> IntStat(int base, const std::string& name = "Count") {
        auto stat = engine::Asset::CreateInstance<TestIntStat>();
        stat->SetBase(base);
        stat->SetName(name);
        return stat;
    }
    static std::shared_ptr<TestBoolStat> BoolStat(bool value, BoolAttributeEvaluation how,
                                                  const std::string& name = "Switch") {
        auto stat = engine::Asset::CreateInstance<TestBoolStat>();
        stat->Set(value, how);
        stat->SetName(name);
        return stat;
    }
};

} // namespace quarnis::test
