/*
 * Gives tests two effects whose behaviour can be set and observed from outside through public
 * fields. One records its firings in a counter and an optional log, and the other leaves its
 * arithmetic to a modification object. Both can be copied and list their members for JSON.
 */
#pragma once
// Concrete effects for the tests: a trigger effect that counts (and may refuse) its firings, and an
// integer stat effect built on a modification.

#include "visuals/effects/AIntModification.h"
#include "visuals/effects/AIntStatEffect.h"
#include "visuals/effects/ATriggerEffect.h"
#include "visuals/effects/TurnsEffectExpiration.h"
#include "visuals/effects/UseCountEffectExpiration.h"

#include <any>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {

class TestTriggerEffect : public ATriggerEffect {
public:
    std::string Name;
    int Triggered = 0;
    bool Throws = false;
    // Not owned: the vector must outlive this effect and its copies, which write to the same log.
    std::vector<std::string>* Log = nullptr;

    static std::shared_ptr<TestTriggerEffect> Make(std::string name, std::uint8_t priority) {
        auto effect = std::make_shared<TestTriggerEffect>();
        effect->Name = std::move(name);
        effect->SetPriority(priority);
        return effect;
    }

    // The copy constructor carries over the name, counter, flag and log pointer, so a copy starts
    // with the count reached so far.
    std::shared_ptr<IEffect> GetCopy() const override {
        auto copy = std::make_shared<TestTriggerEffect>(*this);
        CopyValuesTo(*copy);
        return copy;
    }
    void OnEffectTriggered(const std::shared_ptr<EffectTriggerDefinition>&, const std::any&,
                           const std::vector<std::any>&) override {
        // Counting and logging come before the throw, so a refused firing is still recorded.
        ++Triggered;
        if (Log) Log->push_back(Name);
        if (Throws) throw std::runtime_error("refused");
    }
    void Change() { RaiseEffectChanged(); }

    template <class V>
    void JsonMembers(V& v) {
        ATriggerEffect::JsonMembers(v);
    }
};

class TestStatEffect : public AIntStatEffect {
public:
    std::shared_ptr<AIntModification> Modification;

    std::shared_ptr<IEffect> GetCopy() const override {
        auto copy = std::make_shared<TestStatEffect>();
        CopyValuesTo(*copy);
        // The modification is copied too, so changing it in one effect leaves the other alone;
        // null stays null.
        copy->Modification = Modification ? Modification->GetCopy() : nullptr;
        return copy;
    }
    // Modification must be set before either calculation, since both dereference it.
    int ApplyEffectToValue(int toValue) const override { return Modification->ApplyToValue(toValue); }
    int GetEffectDiff(int baseValue) const override { return Modification->GetValueDiff(baseValue); }

    template <class V>
    void JsonMembers(V& v) {
        AIntStatEffect::JsonMembers(v);
        v("Mod", Modification);
    }
};

inline std::shared_ptr<IEffect::ExpirationList> Expirations(std::vector<std::shared_ptr<AEffectExpiration>> list) {
    return std::make_shared<IEffect::ExpirationList>(std::move(list));
}

} // namespace quarnis::test
