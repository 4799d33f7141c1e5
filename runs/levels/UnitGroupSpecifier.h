#pragma once
// A named group of unit templates with a level count, and a group named alone: records of the
// dispersions' data that nothing reads yet, kept so that data holding them reads and writes.

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace quarnis {

class UnitGroupSpecifier {
public:
    struct Item {
        engine::Ref<quarnis::Unit> unit;

        template <class V>
        void Fields(V& v) {
            v("unit", unit);
        }
    };

    std::string name;
    int levelCount = 0;
    std::vector<Item> units;

    UnitGroupSpecifier() = default;
    UnitGroupSpecifier(std::string name_, int levelCount_) : name(std::move(name_)), levelCount(levelCount_) {}

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("levelCount", levelCount);
        v("units", units);
    }
};

class UnitGroupItem {
public:
    std::string name;

    UnitGroupItem() = default;
    explicit UnitGroupItem(std::string name_) : name(std::move(name_)) {}

    template <class V>
    void Fields(V& v) {
        v("name", name);
    }
};

} // namespace quarnis
