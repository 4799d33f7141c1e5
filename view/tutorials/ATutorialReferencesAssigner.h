#pragma once
// A view that stores scene objects into the reference assets the tutorial steps point through.

#include "view/behaviours/AViewBehaviour.h"
#include "view/tutorials/TutorialReferencedObject.h"

#include <vector>

namespace quarnis {

class ATutorialReferencesAssigner : public AViewBehaviour {
public:
    std::vector<TutorialReferencedObject> ReferencedObjects;

    // Each pair's object into its reference; a pair without a reference is passed over.
    void AssignReferences();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("ReferencedObjects", ReferencedObjects);
    }

protected:
    ATutorialReferencesAssigner() = default;
};

// Assigns its references when it is created.
class TutorialAwakeReferencesAssigner : public ATutorialReferencesAssigner {
protected:
    void Awake() override {
        ATutorialReferencesAssigner::Awake();
        AssignReferences();
    }
};

} // namespace quarnis
