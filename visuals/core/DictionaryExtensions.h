#pragma once
// Dictionary helpers of the effects framework (not the game framework's of the same name).

namespace quarnis::Lumetra {

struct DictionaryExtensions {
    // Walks dictB in its order: a key missing from dictA is added with dictB's value; a shared key takes
    // dictB's value only with sameKeyOverride. dictA is changed in place.
    template <class Map>
    static void Merge(Map& dictA, const Map& dictB, bool sameKeyOverride) {
        for (const auto& [key, value] : dictB) {
            const auto found = dictA.find(key);
            if (found == dictA.end()) {
                dictA.emplace(key, value);
            } else if (sameKeyOverride) {
                found->second = value;
            }
        }
    }
};

} // namespace quarnis::Lumetra
