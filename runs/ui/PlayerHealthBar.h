#pragma once
// The player character's bar: health with its number, bonus health, experience and level.

#include "combat/units/EventOnExperienceChanged.h"
#include "combat/units/HealthBar.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quarnis {

class PlayerHealthBar : public HealthBar {
public:
    engine::Ref<engine::Text> _healthText;
    engine::Ref<engine::Image> _armorHealthbar;
    engine::Ref<engine::Image> _expHealthBar; // optional
    engine::Ref<engine::Text> _expLevelText;

    void UpdateBar(float max, float current) override;
    // A bonus of a quarter of the maximum fills the bonus bar.
    void UpdateBar(float max, float current, float bonusHealth);
    void UpdateLvlProgress(const EventOnExperienceChanged& event);
    // Switches the health number off.
    void HideBar();

    template <class V>
    void Fields(V& v) {
        HealthBar::Fields(v);
        v("_healthText", _healthText);
        v("_armorHealthbar", _armorHealthbar);
        v("_expHealthBar", _expHealthBar);
        v("_expLevelText", _expLevelText);
    }
};

} // namespace quarnis
