#include "persistence/storage/JsonTypeBinderFixer.h"

#include "persistence/storage/SharedJsonSerializer.h"

#include "core/data/JsonTypeNameSerializationBinder.h"

#include "engine/assets/DescribedTypeOf.h"

#include <mutex>

namespace quarnis {

void JsonTypeBinderFixer::Awake() {
    std::lock_guard lock(SharedJsonSerializer::Lock());
    Vanto::Serialization::JsonTypeNameSerializationBinder& binder = SharedJsonSerializer::Binder();
    for (const AliasName& bind : NameToTypeBinds) {
        binder.BindNameToTypeOnly(bind.Alias, binder.BindToType(bind.ExistingName));
    }
}

ENGINE_REGISTER_TYPE(JsonTypeBinderFixer, "Vanto.Persistence.JsonTypeBinderFixer", "Vanto", engine::ScriptBehaviour);

} // namespace quarnis
