#pragma once
// Bursts a few particles in a currency's colour at a bar slot whenever its displayed value changes.
// Registered as a service while it lives, so that others can burst it at a screen point.

#include "economy/records/CurrencyColorID.h"
#include "economy/ui/DynamicCurrencyOverlay.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"

#include <memory>

namespace quarnis {

class DynamicCurrencyOverlayItem;

class CurrencyChangeParticles : public AViewBehaviour {
public:
    engine::Ref<engine::ParticleSystem> Particles;
    int EmitCountPerChange = 3;
    std::shared_ptr<CurrencyColorID> particleColorID;

    // At a screen point: the window service's main camera turns it into a world point at the plane
    // distance of the top UI canvas (without them the point is used as it is).
    void SpawnParticles(engine::Vector3 screenPosition, int count, engine::Color color);
    // At a world point.
    void EmitAt(engine::Vector3 worldPosition, int count, engine::Color color);

    template <class V>
    void Fields(V& v) {
        v("Particles", Particles);
        v("EmitCountPerChange", EmitCountPerChange);
        v("particleColorID", particleColorID);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    using SlotSignal = base::signals::Signal<DynamicCurrencyOverlayItem*>;
    SlotSignal::Callback SlotListener() {
        return SlotSignal::Callback::Bind(this, &CurrencyChangeParticles::OnSlotUpdated);
    }
    void OnSlotUpdated(DynamicCurrencyOverlayItem* slot);

    engine::Ref<DynamicCurrencyOverlay> _overlay;
    // Reused by every burst.
    engine::EmitParams _emitParams;
};

} // namespace quarnis
