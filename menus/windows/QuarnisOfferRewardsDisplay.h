#pragma once
// The game's reward row with an unlock-mode toggle and a label, both as authored: it draws nothing of
// the pack it is given, so the row stays as authored.

#include "menus/windows/SpecialOfferRewardsDisplay.h"

#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"
#include "platform/localisation/LabelLocalizer.h"

#include <memory>

namespace quarnis::Entities::UI::Menu::SpecialOfferWindow {

class QuarnisOfferRewardsDisplay : public SpecialOfferRewardsDisplay {
public:
    engine::Ref<AToggleableBehaviour> UnlockModeToggle;
    engine::Ref<platform::localisation::LabelLocalizer> Label;

    void SetRewardPack(const std::shared_ptr<ISpecialOfferRewardPack>&) override {}

    template <class V>
    void Fields(V& v) {
        SpecialOfferRewardsDisplay::Fields(v);
        v("UnlockModeToggle", UnlockModeToggle);
        v("Label", Label);
    }
};

} // namespace quarnis::Entities::UI::Menu::SpecialOfferWindow
