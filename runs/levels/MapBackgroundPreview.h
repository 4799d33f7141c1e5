/*
 * Holds references to three background transforms, hands them out as raw pointers and names them
 * to a field visitor.
 */
#pragma once
// The authoring tool's background previews of the three layout lengths.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"

namespace quarnis {

class MapBackgroundPreview : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Transform> backgroundShort;
    engine::Ref<engine::Transform> backgroundMedium;
    engine::Ref<engine::Transform> backgroundLong;

    // The getters resolve their reference at each call, so test the result for null before use, as
    // `LocationExit` does with its own reference.
    engine::Transform* BackgroundShort() const { return backgroundShort.Get(); }
    engine::Transform* BackgroundMedium() const { return backgroundMedium.Get(); }
    engine::Transform* BackgroundLong() const { return backgroundLong.Get(); }

    template <class V>
    void Fields(V& v) {
        v("backgroundShort", backgroundShort);
        v("backgroundMedium", backgroundMedium);
        v("backgroundLong", backgroundLong);
    }
};

} // namespace quarnis
