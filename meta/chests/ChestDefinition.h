#pragma once
// A stage's chests: the one given the first time and the one given afterwards.

#include "meta/chests/Chest.h"

#include <memory>
#include <utility>

namespace quarnis {

class ChestDefinition {
public:
    ChestDefinition(int stage, std::shared_ptr<Chest> firstTimeChest, std::shared_ptr<Chest> persistentChest)
        : Stage(stage), FirstTimeChest(std::move(firstTimeChest)), PersistentChest(std::move(persistentChest)) {}

    int Stage = 0;
    std::shared_ptr<Chest> FirstTimeChest;
    std::shared_ptr<Chest> PersistentChest;

    template <class V>
    void Fields(V& v) {
        v("Stage", Stage);
        v("FirstTimeChest", FirstTimeChest);
        v("PersistentChest", PersistentChest);
    }
};

} // namespace quarnis
