#pragma once
// What the fly-in components share about their pooled chunks: finding (or making) the pool service,
// getting or making a pool by id, taking out a chunk that can be shown, and fading its graphics.

#include "core/pools/PooledObjects.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace quarnis {

class SceneObjectPools;

struct ChunkPools {
    // The registered pool service; with createIfMissing a new one is registered when there is none.
    static SceneObjectPools* FindService(bool createIfMissing);
    // The pool under the id, or a new one of `size` copies of the template under the parent (a missing
    // template is the pool service's std::invalid_argument).
    static std::shared_ptr<PooledObjects> GetOrCreate(SceneObjectPools& pools, const std::string& id,
                                                      engine::SceneObject* templateObject, int size,
                                                      engine::Transform* parent);
    // Destroys the pool under the addition id and, when it differs, the one under the subtraction id.
    static void Destroy(const std::string& additionID, const std::string& subtractionID);
    // A chunk from the pool whose transform is a UI rect transform, or none (a chunk of another kind
    // goes straight back).
    static engine::RectTransform* TakeOut(PooledObjects* pool);
    // Nothing without a graphic.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
};

} // namespace quarnis
