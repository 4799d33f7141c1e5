#pragma once
// A list of on/off switches by stage: a record of the flows' data that nothing reads yet, kept so that
// data holding it reads and writes.

#include <vector>

namespace quarnis {

struct BoolStageItem {
    int index = 0;
    bool state = false;
    int internalIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("index", index);
        v("state", state);
        v("internalIndex", internalIndex);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

struct BoolStageRange {
    std::vector<BoolStageItem> items;

    template <class V>
    void Fields(V& v) {
        v("items", items);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
