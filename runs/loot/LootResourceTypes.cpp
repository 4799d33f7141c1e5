// The loot resources registered with the catalogue, so that a written drop carries its kind's short
// type name and reads back as that kind.
#include "runs/loot/LootResource.h"
#include "runs/loot/LootResourceBossChoose.h"
#include "runs/loot/LootResourceChest.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"
#include "runs/loot/LootResourceExperience.h"
#include "runs/loot/LootResourceHealing.h"
#include "runs/loot/LootResourceRandomEquipment.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"

#include <string_view>

namespace quarnis {

namespace {
// One attribute key shared by the registrations below, under which each kind stores its short
// name.
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;
} // namespace

// The common base is abstract and has no short name of its own; a drop is written as one of the
// kinds below.
PLATFORM_REGISTER_TYPE(LootResource, "Quarnis.LootResource", "Quarnis").Abstract();
// The short name comes from the same constant that JsonTypeName returns, so the two cannot drift
// apart. Changing a JsonType means that drops written under the old name no longer match.
PLATFORM_REGISTER_JSON_TYPE(LootResourceCurrency, "Quarnis.LootResourceCurrency", "Quarnis", LootResource)
    .Attribute(kJsonTypeName, LootResourceCurrency::JsonType);
// JsonMembers leaves out ExperienceAmount, so an orb read back keeps the default of 0 until
// SetAmount is called.
PLATFORM_REGISTER_JSON_TYPE(LootResourceExperience, "Quarnis.LootResourceExperience", "Quarnis", LootResource)
    .Attribute(kJsonTypeName, LootResourceExperience::JsonType);
// HealPercentage is likewise not among the members and starts at 0.
PLATFORM_REGISTER_JSON_TYPE(LootResourceHealing, "Quarnis.LootResourceHealing", "Quarnis", LootResource)
    .Attribute(kJsonTypeName, LootResourceHealing::JsonType);
PLATFORM_REGISTER_JSON_TYPE(LootResourceEquipment, "Quarnis.LootResourceEquipment", "Quarnis", LootResource)
    .Attribute(kJsonTypeName, LootResourceEquipment::JsonType);
// The default constructor delegates to the one taking a config, so a group read back starts with
// its shine and ground size set.
PLATFORM_REGISTER_JSON_TYPE(LootResourceRandomEquipment, "Quarnis.LootResourceRandomEquipment", "Quarnis", LootResource)
    .Attribute(kJsonTypeName, LootResourceRandomEquipment::JsonType);
PLATFORM_REGISTER_JSON_TYPE(LootResourceChest, "Quarnis.LootResourceChest", "Quarnis", LootResource)
    .Attribute(kJsonTypeName, LootResourceChest::JsonType);
PLATFORM_REGISTER_JSON_TYPE(LootResourceBossChoose, "Quarnis.LootResourceBossChoose", "Quarnis", LootResource)
    .Attribute(kJsonTypeName, LootResourceBossChoose::JsonType);

} // namespace quarnis
