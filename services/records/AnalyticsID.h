#pragma once
// The analytics id of a definition: its id text. Equal when the texts are equal.

#include <string>
#include <utility>

namespace quarnis {

struct AnalyticsID {
    std::string id;

    AnalyticsID() = default;
    AnalyticsID(std::string text) : id(std::move(text)) {}

    operator const std::string&() const { return id; }
    bool operator==(const AnalyticsID&) const = default;

    template <class V>
    void Fields(V& v) {
        v("id", id);
    }
};

} // namespace quarnis
