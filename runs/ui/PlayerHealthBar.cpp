/*
 * Turns health, bonus health and experience values into fill amounts and whole-number texts. The
 * three-value update runs the two-value one first, which runs the base bar's, so a bonus change
 * refreshes the health as well.
 */
#include "runs/ui/PlayerHealthBar.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <charconv>
#include <cmath>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayerHealthBar, "Quarnis.PlayerHealthBar", "Quarnis", HealthBar);

namespace {

// Digits with a leading minus, whatever the device's culture.
std::string WholeNumberText(double value) {
    // The longest long long, with its minus, takes 20 characters, so to_chars cannot run out of
    // room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    return std::string(buffer, result.ptr);
}

} // namespace

void PlayerHealthBar::UpdateBar(float max, float current) {
    HealthBar::UpdateBar(max, current);
    // Rounded up, so 0.2 health still reads 1 and 0 appears only when none is left.
    if (engine::Text* text = _healthText.Get()) text->SetText(WholeNumberText(std::ceil(current)));
}

void PlayerHealthBar::UpdateBar(float max, float current, float bonusHealth) {
    UpdateBar(max, current);
    if (engine::Image* bonus = _armorHealthbar.Get()) {
        // With a maximum of 200 the quarter is 50, so a bonus of 25 fills half.
        const float quarter = max * 0.25f;
        // Without a maximum there is nothing a bonus could be a part of.
        bonus->SetFillAmount(quarter > 0.0f ? bonusHealth / quarter : 0.0f);
    }
}

void PlayerHealthBar::UpdateLvlProgress(const EventOnExperienceChanged& event) {
    if (engine::Image* experience = _expHealthBar.Get())
        experience->SetFillAmount(event.Max > 0.0f ? event.Current / event.Max : 0.0f);
    if (engine::Text* level = _expLevelText.Get()) level->SetText(WholeNumberText(event.Level));
}

void PlayerHealthBar::HideBar() {
    if (engine::Text* text = _healthText.Get())
        if (engine::SceneObject* object = text->GetSceneObject()) object->SetActive(false);
}

} // namespace quarnis
