#pragma once
// The types a piece of outside text may name in "$type": each listed base and every catalogue type
// that derives from it. An empty list allows no "$type" at all.

#include <initializer_list>
#include <typeindex>
#include <vector>

namespace quarnis {

class TypeAllowList {
public:
    TypeAllowList() = default;
    TypeAllowList(std::initializer_list<std::type_index> bases) : _bases(bases) {}

    template <class... Bases>
    static TypeAllowList Of() {
        return TypeAllowList{std::type_index(typeid(Bases))...};
    }

    bool Allows(std::type_index type) const;
    const std::vector<std::type_index>& Bases() const { return _bases; }

private:
    std::vector<std::type_index> _bases;
};

} // namespace quarnis
