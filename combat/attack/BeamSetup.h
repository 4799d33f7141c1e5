#pragma once
// The look of a beam: the templates of its line, start and impact effects, and how its texture
// stretches with the beam's length and scrolls along it.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class BeamSetup : public engine::ScriptBehaviour {
public:
    engine::SceneObject* BeamTemplate() const { return beamTemplate.Get(); }
    engine::SceneObject* BeamStartTemplate() const { return beamStartTemplate.Get(); }
    engine::SceneObject* BeamImpactTemplate() const { return beamImpactTemplate.Get(); }
    // Texture offset units per second.
    float TextureScrollSpeed() const { return textureScrollSpeed; }
    // Beam length covered by one texture repeat.
    float TextureLengthScale() const { return textureLengthScale; }

    engine::Ref<engine::SceneObject> beamTemplate;
    engine::Ref<engine::SceneObject> beamStartTemplate;
    engine::Ref<engine::SceneObject> beamImpactTemplate;
    float textureScrollSpeed = 5.0f;
    float textureLengthScale = 10.0f;

    template <class V>
    void Fields(V& v) {
        v("beamTemplate", beamTemplate);
        v("beamStartTemplate", beamStartTemplate);
        v("beamImpactTemplate", beamImpactTemplate);
        v("textureScrollSpeed", textureScrollSpeed);
        v("textureLengthScale", textureLengthScale);
    }
};

} // namespace quarnis
