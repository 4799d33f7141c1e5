#include "equipment/talents/TalentDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentDefinition, "Quarnis.TalentDefinition", "Quarnis", SavedDefinition);

int TalentDefinition::CurrentLevel() {
    if (!_data) ClearData();
    return _data->Level();
}

void TalentDefinition::SetCurrentLevel(int level) {
    if (!_data) ClearData();
    _data->SetLevel(level);
}

} // namespace quarnis
