#pragma once
// The record of the room just loaded: the variant's name and, per kind of unit spawned, its analytics
// id, ":" and the count. A fresh one holds neither.

#include <optional>
#include <string>
#include <vector>

namespace quarnis {

struct StageConfig {
    std::optional<std::string> StageName;
    std::optional<std::vector<std::string>> EnemyConfig;

    template <class V>
    void JsonMembers(V& v) {
        v("StageN", StageName);
        v("Econf", EnemyConfig);
    }
};

} // namespace quarnis
