/*
 * Finds a group's variations by walking the child transforms anew on each call, so children added,
 * renamed or destroyed count at once. PickVariation builds on VariationCount and VariationAt,
 * which must apply the same filter, or a drawn index could point at the wrong child or at none.
 */
#include "engine/audio/SoundGroup.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(SoundGroup, "Engine.SoundGroup", "Engine", Behaviour);

const std::string& SoundGroup::GroupName() const { return GetSceneObject()->Name(); }

// The n-th live child that carries a variation (counting only those), or none past the end.
SoundGroupVariation* SoundGroup::VariationAt(std::size_t index) const {
    const Transform& transform = *GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        SceneObject* child = transform.GetChild(i)->GetSceneObject();
        if (!IsAlive(child)) continue;
        if (auto* variation = child->GetComponent<SoundGroupVariation>()) {
            // With children A (variation), B (none) and C (variation), index 1 drops to 0 at A,
            // passes B and returns C.
            if (index == 0) return variation;
            --index;
        }
    }
    return nullptr;
}

std::size_t SoundGroup::VariationCount() const {
    std::size_t count = 0;
    const Transform& transform = *GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        SceneObject* child = transform.GetChild(i)->GetSceneObject();
        if (IsAlive(child) && child->GetComponent<SoundGroupVariation>()) ++count;
    }
    return count;
}

SoundGroupVariation* SoundGroup::PickVariation(std::string_view variationName) const {
    if (variationName.empty()) {
        const std::size_t count = VariationCount();
        if (count == 0) return nullptr;
        return VariationAt(static_cast<std::size_t>(Random::Range(0, static_cast<int>(count))));
    }
    for (std::size_t i = 0;; ++i) {
        SoundGroupVariation* variation = VariationAt(i);
        // A null from VariationAt means the variations are exhausted, so this return both ends the
        // loop and reports no match.
        if (!variation || variation->VariationName() == variationName) return variation;
    }
}

} // namespace engine
