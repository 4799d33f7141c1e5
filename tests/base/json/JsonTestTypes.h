#pragma once
// Small polymorphic records shared by the JSON tests.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace json_test {

struct AReward {
    virtual ~AReward() = default;
    int amount = 0;
    template <class V>
    void JsonMembers(V& v) {
        v("amount", amount);
    }
};

struct ItemReward : AReward {
    std::string item;
    template <class V>
    void JsonMembers(V& v) {
        AReward::JsonMembers(v);
        v("item", item);
    }
};

struct ChestReward : AReward {
    std::vector<std::shared_ptr<AReward>> contents;
    template <class V>
    void JsonMembers(V& v) {
        AReward::JsonMembers(v);
        v("contents", contents);
    }
};

// Registered but not a reward: a "$type" naming it in a reward position must fail.
struct Stranger {
    virtual ~Stranger() = default;
    int x = 0;
    template <class V>
    void JsonMembers(V& v) {
        v("x", x);
    }
};

enum class Kind { Small = 1, Large = 5 };

struct Bag {
    std::vector<std::shared_ptr<AReward>> rewards;
    std::shared_ptr<AReward> main;
    std::map<std::string, int> counts;
    template <class V>
    void JsonMembers(V& v) {
        v("rewards", rewards);
        v("main", main);
        v("counts", counts);
    }
};

} // namespace json_test
