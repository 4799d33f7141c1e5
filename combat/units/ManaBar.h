#pragma once
// The shield bar over a unit: like the health bar, with slower tweens that a new value stops where they
// stand; an empty shield hides this bar and shows the health bar again.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Image.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class ManaBar : public engine::ScriptBehaviour {
public:
    static constexpr float TweenDelay = 0.3f;
    static constexpr float TweenDuration = 0.3f;

    engine::Ref<engine::Image> MainFill;
    engine::Ref<engine::Image> DamageFill;
    engine::Ref<engine::Image> HealFill;
    engine::Ref<engine::SceneObject> ManaBarGOField;
    // The health bar's object, shown again when the shield is gone (optional).
    engine::Ref<engine::SceneObject> HealthBarGO;

    // The shield bar's object: the one set, else the bar's own.
    virtual engine::SceneObject* ManaBarGO() {
        engine::SceneObject* set = ManaBarGOField.Get();
        return set != nullptr ? set : GetSceneObject();
    }
    void SetMax(float value) { max = value; }
    virtual void UpdateBar(float value);

    float LastShownFill() const { return _lastShownFill; }

    // Written by enemies when their health is set up: the starting shield durability.
    float max = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("MainFill", MainFill);
        v("DamageFill", DamageFill);
        v("HealFill", HealFill);
        v("ManaBarGO", ManaBarGOField);
        v("HealthBarGO", HealthBarGO);
        v("max", max);
    }

protected:
    void OnDisable() override;

private:
    void StopTweens();
    void ShowHealthInstead();

    float _lastShownFill = -1.0f;
    platform::tween::Tween _mainTween;
    platform::tween::Tween _damageTween;
};

} // namespace quarnis
