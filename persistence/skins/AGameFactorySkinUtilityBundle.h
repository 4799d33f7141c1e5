#pragma once
// One kind of value of a game-factory skin: a dictionary from reference assets (by identity) to
// values, stored in the skin asset as a list of pairs. The bundle answers a reference with its value;
// an empty reference, a reference the bundle does not hold, and an object or text entry that holds
// nothing give the kind's default and false.

#include "persistence/skins/SkinValueTraits.h"

#include "core/data/SerializableDictionary.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace quarnis {

template <class TSkin, class TValue>
class AGameFactorySkinReference;

class AGameFactorySkinUtilityBundle {
public:
    virtual ~AGameFactorySkinUtilityBundle() = default;
};

// The typed bundle (a class and a template cannot share a name).
template <class TSkin, class TValue>
class AGameFactorySkinUtilityBundleOf : public AGameFactorySkinUtilityBundle {
public:
    using Reference = AGameFactorySkinReference<TSkin, TValue>;
    using Dictionary = Vanto::DataStructures::SerializableDictionary<std::shared_ptr<Reference>, TValue>;

    const Dictionary& ValuesDictionary() const { return _ValuesDictionary; }
    Dictionary& ValuesDictionary() { return _ValuesDictionary; }
    void SetValuesDictionary(Dictionary dictionary) { _ValuesDictionary = std::move(dictionary); }

    // The concrete reference class that keys this bundle (for the definition tools).
    virtual std::type_index TypeOfReference() const = 0;
    // The skin's bundle of this kind.
    virtual const AGameFactorySkinUtilityBundleOf* GetBundle(const TSkin& skin) const = 0;

    virtual bool TryGetValue(const std::shared_ptr<Reference>& reference, TValue& value) const {
        value = TValue{};
        if (!reference) return false;
        if (!_ValuesDictionary.TryGetValue(reference, value)) return false;
        if (!SkinValueTraits<TValue>::IsEmpty(value)) return true;
        value = TValue{};
        return false;
    }
    // The references held, in the order they were stored (each once).
    virtual std::vector<std::shared_ptr<Reference>> GetAllReferences() const {
        std::vector<std::shared_ptr<Reference>> references;
        references.reserve(_ValuesDictionary.Count());
        for (const auto& pair : _ValuesDictionary.StoredList()) {
            if (!pair._Key || !_ValuesDictionary.ContainsKey(pair._Key)) continue;
            bool seen = false;
            for (const auto& known : references) seen = seen || known == pair._Key;
            if (!seen) references.push_back(pair._Key);
        }
        return references;
    }

    template <class V>
    void Fields(V& v) {
        v("_ValuesDictionary", _ValuesDictionary);
    }

protected:
    AGameFactorySkinUtilityBundleOf() = default;
    AGameFactorySkinUtilityBundleOf(const AGameFactorySkinUtilityBundleOf&) = default;
    AGameFactorySkinUtilityBundleOf& operator=(const AGameFactorySkinUtilityBundleOf&) = default;

private:
    Dictionary _ValuesDictionary;
};

} // namespace quarnis
