#pragma once
// A particle system drawn inside a UI canvas: its switch (the views that show and hide it turn it on
// and off) and the material it draws its particles with.

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>
#include <utility>

namespace engine {

class UIParticleSystem : public Behaviour {
public:
    UIParticleSystem() = default;

    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("material", _material);
    }

private:
    std::shared_ptr<Material> _material;
};

} // namespace engine
