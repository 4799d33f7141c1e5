#pragma once
// A store product id, as designers set it.

#include <string>

namespace quarnis {

struct ProductID {
    std::string ID;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("ID", ID);
    }
};

} // namespace quarnis
