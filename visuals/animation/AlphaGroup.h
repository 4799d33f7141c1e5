#pragma once
// One alpha for every text, image, raw image and sprite renderer on its object and below it (those
// gathered when it was created), applied in the frame after it changes.

#include "visuals/materials/RendererWrapperGroup.h"

#include "visuals/core/UpdateInEditorCore.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator {

class AlphaGroup : public UpdateInEditorCore {
public:
    float Alpha = 1.0f;

    void SetAlpha(float alpha) { Alpha = alpha; }

    template <class V>
    void Fields(V& v) {
        UpdateInEditorCore::Fields(v);
        v("Alpha", Alpha);
    }

protected:
    void Awake() override { m_RenrerWrapper.SetSceneObject(GetSceneObject()); }
    void OnUpdate() override;

private:
    Material::Core::RendererWrapperGroup m_RenrerWrapper;
    // Below any alpha, so the first frame applies.
    float m_LastAlphaValue = -1.0f;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator
