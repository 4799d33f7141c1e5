#include "persistence/storage/SavingOptions.h"

#include "persistence/storage/AJsonFileStorage.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

void SavingOptions::Awake() {
    AJsonFileStorage::SetWarnAboutMissingMember(WarnAboutMissingMember);
    AJsonFileStorage::SetIgnoreMissingTypeInBinder(IgnoreMissingTypeInBinder);
}

ENGINE_REGISTER_TYPE(SavingOptions, "Vanto.Persistence.SavingOptions", "Vanto", engine::ScriptBehaviour);

} // namespace quarnis
