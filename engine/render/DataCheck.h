#pragma once
// Checks of values read from data, made at the end of a type's `Fields(V&)`: once the reader has read
// the fields, a value it cannot accept is refused with the reader's own error, which names the file,
// the object and the field. Other visitors (writers, probes) check nothing.

#include <string>
#include <string_view>

namespace engine {

// A visitor that reads data and can refuse it (the engine's FieldReader).
template <class V>
concept ReadsData = requires(V& v, const std::string& problem) {
    typename V::FieldScope;
    v.Fail(problem);
};

// Refuses the field: throws the reader's error naming it. Does nothing for other visitors.
template <class V>
void RefuseData(V& v, std::string_view field, const std::string& problem) {
    if constexpr (ReadsData<V>) {
        typename V::FieldScope scope(v, field);
        v.Fail(problem);
    }
}

} // namespace engine
