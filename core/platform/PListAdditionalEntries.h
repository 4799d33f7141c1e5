#pragma once
// Read by the iOS build step only: extra entries for the iOS application's property list, and whether
// to link the engine's iOS framework (optionally).

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace quarnis {

class PListAdditionalEntries : public engine::Asset {
public:
    // The assets folder, the class name and the asset extension.
    static constexpr const char* AssetPath = "assets/PListAdditionalEntries.json";

    struct BoolEntry {
        std::string _EntryID;
        bool _Value = false;

        template <class V>
        void Fields(V& v) {
            v("_EntryID", _EntryID);
            v("_Value", _Value);
        }
    };
    struct StringEntry {
        std::string _EntryID;
        std::string _Value;

        template <class V>
        void Fields(V& v) {
            v("_EntryID", _EntryID);
            v("_Value", _Value);
        }
    };

    const std::vector<BoolEntry>& BoolEntries() const { return _BoolEntries; }
    const std::vector<StringEntry>& StringEntries() const { return _StringEntries; }
    bool LinkEngineFramework() const { return _LinkEngineFramework; }
    bool LinkEngineFrameworkAsOptional() const { return _LinkEngineFrameworkAsOptional; }

    template <class V>
    void Fields(V& v) {
        v("_BoolEntries", _BoolEntries);
        v("_StringEntries", _StringEntries);
        v("_LinkEngineFramework", _LinkEngineFramework);
        v("_LinkEngineFrameworkAsOptional", _LinkEngineFrameworkAsOptional);
    }

private:
    std::vector<BoolEntry> _BoolEntries;
    std::vector<StringEntry> _StringEntries;
    bool _LinkEngineFramework = false;
    bool _LinkEngineFrameworkAsOptional = true;
};

} // namespace quarnis
