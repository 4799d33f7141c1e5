#pragma once
// Keeps saves written under an old type name loading: when created, each alias is registered with the
// shared serializer's binder as one more name that reads as the type registered under the existing
// short name (writing keeps the registered name). An existing name that is not registered makes the
// alias read as no type, so an element written under it fails to read.

#include "engine/core/ScriptBehaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace quarnis {

class JsonTypeBinderFixer : public engine::ScriptBehaviour {
public:
    struct AliasName {
        std::string Alias;
        std::string ExistingName;

        template <class V>
        void Fields(V& v) {
            v("Alias", Alias);
            v("ExistingName", ExistingName);
        }
    };

    JsonTypeBinderFixer() = default;
    explicit JsonTypeBinderFixer(std::vector<AliasName> binds) : NameToTypeBinds(std::move(binds)) {}

    std::vector<AliasName> NameToTypeBinds;

    template <class V>
    void Fields(V& v) {
        v("NameToTypeBinds", NameToTypeBinds);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
