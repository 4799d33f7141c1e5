#pragma once
// The hash of an animation-controller parameter name, filled in by the authored data; the name given
// to the constructor is only the inspector's default and is not stored.

#include <cstdint>
#include <string_view>

namespace quarnis::Vanto::DataStructures {

class AnimatorParameter {
public:
    AnimatorParameter() = default;
    explicit AnimatorParameter(std::string_view /*defaultParameterName*/) {}

    std::int32_t AnimatorHash = 0;

    operator std::int32_t() const { return AnimatorHash; }

    template <class V>
    void Fields(V& v) {
        v("AnimatorHash", AnimatorHash);
    }
};

} // namespace quarnis::Vanto::DataStructures
