#pragma once
// The analytics id of a definition: its id text. Equal when the texts are equal (an empty text stands
// for none); the hash is the text's, 0 for none.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace quarnis {

struct AnalyticsID {
    std::string id;

    AnalyticsID() = default;
    AnalyticsID(std::string text) : id(std::move(text)) {}

    const std::string& ID() const { return id; }
    operator const std::string&() const { return id; }
    bool operator==(const AnalyticsID&) const = default;

    template <class V>
    void Fields(V& v) {
        v("id", id);
    }
};

} // namespace quarnis

template <>
struct std::hash<quarnis::AnalyticsID> {
    std::size_t operator()(const quarnis::AnalyticsID& value) const noexcept {
        return value.id.empty() ? 0 : std::hash<std::string>{}(value.id);
    }
};
