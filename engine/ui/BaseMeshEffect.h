#pragma once
// The base of mesh modifiers that are behaviours: enabling or disabling one asks its graphic for a
// rebuild, so the change shows at the next frame.

#include "engine/core/Behaviour.h"
#include "engine/ui/IMeshModifier.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    // The graphic on its object, or null.
    Graphic* GetGraphic() const;
    bool ModifiesMesh() const override { return IsActiveAndEnabled(); }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
    }

protected:
    BaseMeshEffect() { AddCoreType(CoreType::MeshModifier); }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
