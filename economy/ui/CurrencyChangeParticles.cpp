/*
 * Turns slot updates from the currency overlay on the same object into particle bursts, coloured
 * by the slot's currency. Updates are heard only while the view is shown, but the service
 * registration lasts from Awake to OnDestroy, so other code can still ask for bursts while it is
 * hidden. Both the slot path and the screen point path end in EmitAt, which fills the shared emit
 * parameters and plays the system.
 */
#include "economy/ui/CurrencyChangeParticles.h"

#include "economy/ui/DynamicCurrencyOverlayItem.h"

#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace quarnis {

// The overlay is found before the base links the view: a shown parent shows it at once.
void CurrencyChangeParticles::Awake() {
    RegisterService<CurrencyChangeParticles>(this);
    _overlay = GetSceneObject()->GetComponent<DynamicCurrencyOverlay>();
    if (engine::ParticleSystem* particles = Particles.Get()) particles->Stop();
    AViewBehaviour::Awake();
}

void CurrencyChangeParticles::OnDestroy() {
    // Unregistered before the base tears the view down, so the service lookup does not hand out a
    // component that is going away.
    UnregisterService<CurrencyChangeParticles>(this);
    AViewBehaviour::OnDestroy();
}

void CurrencyChangeParticles::OnShow() {
    AViewBehaviour::OnShow();
    if (DynamicCurrencyOverlay* overlay = _overlay.Get())
        overlay->OnDisplayedCurrencyUpdatedEvent.AddListener(SlotListener());
}

void CurrencyChangeParticles::OnHide() {
    // The listener is built anew here, yet it is bound to the same object and method as the one
    // added in OnShow, which is what lets the removal match it.
    if (DynamicCurrencyOverlay* overlay = _overlay.Get())
        overlay->OnDisplayedCurrencyUpdatedEvent.RemoveListener(SlotListener());
    AViewBehaviour::OnHide();
}

void CurrencyChangeParticles::OnSlotUpdated(DynamicCurrencyOverlayItem* slot) {
    const engine::Transform* target = slot != nullptr ? slot->AnimationTarget() : nullptr;
    if (target == nullptr) return;
    // White is what a slot without a currency gets.
    engine::Color color = engine::Color::White();
    if (const std::shared_ptr<ABaseCurrencyDefinition> currency = slot->CurrencyDefinition())
        currency->TryGetColor(particleColorID, color);
    EmitAt(target->Position(), EmitCountPerChange, color);
}

void CurrencyChangeParticles::SpawnParticles(engine::Vector3 screenPosition, int count, engine::Color color) {
    const WindowManager* windows = Service<WindowManager>();
    const engine::Camera* camera = windows != nullptr ? windows->MainCamera.Get() : nullptr;
    if (camera == nullptr) {
        EmitAt(screenPosition, count, color);
        return;
    }
    // The window service cannot be null from here on, because the camera came from it.
    const engine::RectTransform* topUI = windows->TopUI.Get();
    const engine::Canvas* canvas = topUI != nullptr ? topUI->GetSceneObject()->GetComponent<engine::Canvas>() : nullptr;
    // ScreenToWorldPoint reads z as the distance from the camera, so a point given with z 0 and a
    // plane distance of 100 lands 100 units in front of it. Without a canvas the caller's z is
    // used.
    if (canvas != nullptr) screenPosition.z = canvas->PlaneDistance();
    EmitAt(camera->ScreenToWorldPoint(screenPosition), count, color);
}

void CurrencyChangeParticles::EmitAt(engine::Vector3 worldPosition, int count, engine::Color color) {
    engine::ParticleSystem* particles = Particles.Get();
    // A count of zero or less is ignored, so setting EmitCountPerChange to 0 turns the slot bursts
    // off.
    if (particles == nullptr || count <= 0) return;
    // The parameters persist between bursts, so position and colour must be written each time or
    // the last burst's values would return.
    _emitParams.position = worldPosition;
    _emitParams.startColor = color;
    // The system's shape spreads the burst around the slot.
    _emitParams.applyShapeToPosition = true;
    particles->Emit(_emitParams, count);
    particles->Play();
}

} // namespace quarnis
