#pragma once
// An item definition for pets, naming a pet avatar template (whose root carries a PetController) that
// no part of the game reads yet.

#include "equipment/items/ItemDefinition.h"

#include "engine/templates/Template.h"

#include <memory>

namespace quarnis {

class PetItemDefinition : public ItemDefinition {
public:
    std::shared_ptr<engine::Template> petAvatar;

    template <class V>
    void Fields(V& v) {
        ItemDefinition::Fields(v);
        v("petAvatar", petAvatar);
    }
};

} // namespace quarnis
