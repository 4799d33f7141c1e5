#pragma once
// An asset holding the list of every definition of one kind, as authored; services read it at run
// time and nothing changes it.

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis::Vanto::DataStructures {

template <class T>
class RefreshableDefinitionsList : public engine::Asset {
public:
    // The stored list itself, not a copy.
    std::vector<std::shared_ptr<T>>& Definitions() { return definitions; }
    const std::vector<std::shared_ptr<T>>& Definitions() const { return definitions; }

    template <class V>
    void Fields(V& v) {
        v("definitions", definitions);
    }

private:
    std::vector<std::shared_ptr<T>> definitions;
};

} // namespace quarnis::Vanto::DataStructures
