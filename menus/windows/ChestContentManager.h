#pragma once
// Marks the chest content view in the view tree.

#include "view/behaviours/AViewBehaviour.h"

namespace quarnis {

class ChestContentManager : public AViewBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
    }
};

} // namespace quarnis
