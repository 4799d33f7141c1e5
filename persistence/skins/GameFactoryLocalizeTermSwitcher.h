#pragma once
// Gives the localize component on its own object the term of its reference's value. Unlike the other
// switchers it goes through the reference (the current skin, cached) and sets the term even when the
// skin has no value, which leaves the component with an empty term.

#include "persistence/skins/AGameFactorySwitcher.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"

#include "platform/localisation/LocalizedString.h"

#include <memory>

namespace platform::localisation {
class LabelLocalizer;
}

namespace quarnis {

class GameFactoryLocalizeTermSwitcher
    : public AGameFactorySwitcherOf<GameFactorySkin, platform::localisation::LocalizedString> {
public:
    std::shared_ptr<ReferenceType> Reference() const override { return _Reference; }
    void SetReference(std::shared_ptr<GameFactoryLocalizedStringReference> reference) {
        _Reference = std::move(reference);
    }
    const Bundle* GetBundle(const GameFactorySkin& skin) const override { return &skin.LocalizedStrings(); }

    // Looked up at each use.
    platform::localisation::LabelLocalizer* TargetLocalize() const;

    void SwitchByGameFactorySkin(const std::shared_ptr<GameFactorySkin>& skin) override;

    template <class V>
    void Fields(V& v) {
        v("_Reference", _Reference);
    }

protected:
    void Apply(const platform::localisation::LocalizedString&) override {}

private:
    std::shared_ptr<GameFactoryLocalizedStringReference> _Reference;
};

} // namespace quarnis
