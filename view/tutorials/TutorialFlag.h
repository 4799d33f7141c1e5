#pragma once
// A completion flag: one thing the player has seen in a tutorial. Known by its identifier, the asset's
// name without every "Tutorial" and every "Flag" (TutorialFirstChestFlag is FirstChest).

#include "engine/assets/Asset.h"

#include <string>

namespace quarnis {

class TutorialFlag : public engine::Asset {
public:
    std::string Identifier() const;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
