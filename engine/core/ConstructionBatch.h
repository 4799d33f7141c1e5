#pragma once
// While a batch is open, components added anywhere are only constructed; when the outermost batch
// closes they wake (in execution order), and then the enabled ones on active objects are enabled.
// Scene loading and template instantiation build whole trees inside one, so every constructor of
// the tree runs before any Awake.

#include "engine/core/Lifecycle.h"

namespace engine {

class ConstructionBatch {
public:
    ConstructionBatch() { detail::Lifecycle::BeginBatch(); }
    ~ConstructionBatch() { detail::Lifecycle::EndBatch(); }
    ConstructionBatch(const ConstructionBatch&) = delete;
    ConstructionBatch& operator=(const ConstructionBatch&) = delete;
};

} // namespace engine
