#pragma once
// A component that applies one skin value to its own scene object once, when it is created, with the
// current skin of GameFactorySettings; later changes of the skin do not reach it. A switcher does
// nothing when its reference is empty or there is no current skin, and leaves its target as it is when
// the skin has no value for it.

#include "persistence/skins/GameFactory.h"
#include "persistence/skins/GameFactorySkin.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class AGameFactorySwitcher : public engine::ScriptBehaviour {
public:
    virtual void SwitchByGameFactorySkin(const std::shared_ptr<GameFactorySkin>& skin) = 0;

    template <class V>
    void Fields(V&) {}

protected:
    AGameFactorySwitcher() = default;
    void Awake() override { SwitchByGameFactorySkin(GameFactory::CurrentSkin()); }
};

// The typed switcher (a class and a template cannot share a name): finds its reference's value in
// the given skin's bundle and hands it to Apply.
template <class TSkin, class TValue>
class AGameFactorySwitcherOf : public AGameFactorySwitcher {
public:
    using ReferenceType = AGameFactorySkinReference<TSkin, TValue>;
    using Bundle = AGameFactorySkinUtilityBundleOf<TSkin, TValue>;

    virtual std::shared_ptr<ReferenceType> Reference() const = 0;
    virtual const Bundle* GetBundle(const TSkin& skin) const = 0;

    void SwitchByGameFactorySkin(const std::shared_ptr<GameFactorySkin>& skin) override {
        std::shared_ptr<ReferenceType> reference = Reference();
        auto typed = std::dynamic_pointer_cast<TSkin>(skin);
        if (!reference || !typed) return;
        const Bundle* bundle = GetBundle(*typed);
        TValue value{};
        if (bundle && bundle->TryGetValue(reference, value)) Apply(value);
    }

protected:
    AGameFactorySwitcherOf() = default;
    virtual void Apply(const TValue& value) = 0;
};

} // namespace quarnis
