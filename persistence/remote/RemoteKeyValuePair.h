#pragma once
// An authored remote value: the key and its text.

#include <string>

namespace quarnis {

struct RemoteKeyValuePair {
    std::string Key;
    std::string Value;

    template <class V>
    void Fields(V& v) {
        v("Key", Key);
        v("Value", Value);
    }
};

} // namespace quarnis
