#pragma once
// The health bar over a unit: the main fill shows the health at once, a lost part lingers on the damage
// fill and a gain shows on the heal fill before the main fill rises to it.

#include "combat/units/EventOnExperienceChanged.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Image.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class HealthBar : public engine::ScriptBehaviour {
public:
    static constexpr float TweenDelay = 0.15f;
    static constexpr float TweenDuration = 0.15f;

    engine::Ref<engine::Image> MainFill;
    engine::Ref<engine::Image> DamageFill;
    engine::Ref<engine::Image> HealFill;
    engine::Ref<engine::SceneObject> HealthBarGOField;

    // The bar's object: the one set, else the bar's own.
    virtual engine::SceneObject* HealthBarGO() {
        engine::SceneObject* set = HealthBarGOField.Get();
        return set != nullptr ? set : GetSceneObject();
    }
    virtual void UpdateBar(float max, float current);
    // The player character's bar also shows bonus health, experience and level; on any other bar these
    // are std::bad_cast errors.
    virtual void UpdateBar(float max, float current, float bonusHealth);
    virtual void UpdateLvlProgress(const EventOnExperienceChanged& event);

    // The fill last shown, -1 before the first update.
    float LastShownFill() const { return _lastShownFill; }

    template <class V>
    void Fields(V& v) {
        v("MainFill", MainFill);
        v("DamageFill", DamageFill);
        v("HealFill", HealFill);
        v("HealthBarGO", HealthBarGOField);
    }

protected:
    void OnDisable() override;
    // Keeps the bar upright whatever its unit's rotation.
    void LateUpdate() override;

private:
    void FinishTweens();

    float _lastShownFill = -1.0f;
    platform::tween::Tween _mainTween;
    platform::tween::Tween _damageTween;
};

} // namespace quarnis
