// The condition types registered with the catalogue, so that designer data and remote JSON can hold
// them; the JSON type names are the short names remote configuration writes.
#include "persistence/conditions/ABoolCondition.h"
#include "persistence/conditions/AComparingCondition.h"
#include "persistence/conditions/AStringCondition.h"
#include "persistence/conditions/AwakeConditionEnabler.h"
#include "persistence/conditions/CompoundCondition.h"
#include "persistence/conditions/ConditionEvaluator.h"
#include "persistence/conditions/ConditionalDisabler.h"
#include "persistence/conditions/GameConditions.h"
#include "persistence/conditions/ICondition.h"
#include "persistence/conditions/RemoteConditions.h"
#include "persistence/conditions/SharedCondition.h"
#include "persistence/conditions/SharedConditionSO.h"
#include "persistence/conditions/WorldCompletedCondition.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

// A condition readable by the engine (designer data) and by JSON (remote values).
#define QUARNIS_REGISTER_CONDITION(Type, FullName, ModuleName, ...)                                                    \
    ENGINE_REGISTER_TYPE(Type, FullName, ModuleName, __VA_ARGS__)                                                      \
        .Extension(typeid(::base::json::JsonTypeHooks), &::base::json::JsonTypeHooksFor<Type>::Table)

namespace quarnis {

namespace {
// The one key under which the short names below are stored. A condition registered without this
// attribute gets the JSON hooks but no short name here.
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;
} // namespace

// The base types are registered without JSON hooks, since they cannot be created themselves; their
// entries state how the concrete conditions relate to them.
ENGINE_REGISTER_TYPE(ICondition, "Vanto.Conditions.ICondition", "Vanto");
ENGINE_REGISTER_TYPE(ABoolCondition, "Vanto.Conditions.ABoolCondition", "Vanto", ICondition);
// A template is registered per instantiation, with the argument spelled Int32 in the full name.
// Only int has entries here, so a comparing condition over another type that names such a base
// needs its own pair.
ENGINE_REGISTER_TYPE(AComparingCondition<int>, "Vanto.Conditions.AComparingConditionInt32", "Vanto", ICondition);
ENGINE_REGISTER_TYPE(AConstComparingCondition<int>, "Vanto.Conditions.AConstComparingConditionInt32", "Vanto",
                     AComparingCondition<int>);
// TryGetValue is still pure at this level, so no instance can exist and the entry is marked
// abstract.
ENGINE_REGISTER_TYPE(AIntCondition, "Vanto.Conditions.AIntCondition", "Vanto", AConstComparingCondition<int>)
    .Abstract();
// In JSON a null ActivationVal stays null and matches only when GetValue has no text either; an
// empty text is a different value and does not match a missing one.
ENGINE_REGISTER_TYPE(AStringCondition, "Vanto.Conditions.AStringCondition", "Vanto", ICondition);
ENGINE_REGISTER_TYPE(ARemoteConfigDateTimeCondition, "Vanto.Conditions.ARemoteConfigDateTimeCondition", "Vanto",
                     ICondition);

// JsonMembers forwards to Fields, so the conjunction appears in JSON as operator, without the C++
// underscore. The list takes any ICondition, so compounds can be nested.
QUARNIS_REGISTER_CONDITION(CompoundCondition, "Vanto.Conditions.CompoundCondition", "Vanto", ICondition)
    .Attribute(kJsonTypeName, "CompoundCondition");
QUARNIS_REGISTER_CONDITION(SharedCondition, "Vanto.Conditions.SharedCondition", "Vanto", ICondition);
ENGINE_REGISTER_TYPE(SharedConditionSO, "Vanto.Conditions.SharedConditionSO", "Vanto", engine::Asset);
// Not an ICondition, and without JSON hooks. Its data is the main condition and the default value;
// the temporary conditions are run-time delegates and are not among its Fields.
ENGINE_REGISTER_TYPE(ConditionEvaluator, "Vanto.Conditions.ConditionEvaluator", "Vanto");
// The next two are components placed on scene objects, so their base is engine::ScriptBehaviour
// and their condition is a field.
ENGINE_REGISTER_TYPE(AwakeConditionEnabler, "Vanto.Conditions.AwakeConditionEnabler", "Vanto", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(ConditionalDisabler, "Vanto.Conditions.ConditionalDisabler", "Vanto", engine::ScriptBehaviour);

// The concrete conditions below list ICondition beside their nearer base, so their relation to the
// interface is stated directly and not only through that base's entry.
QUARNIS_REGISTER_CONDITION(RemoteConfigBoolCondition, "Vanto.Conditions.RemoteConfigBoolCondition", "Vanto",
                           ABoolCondition, ICondition)
    .Attribute(kJsonTypeName, "RemoteConfigBoolCondition");
QUARNIS_REGISTER_CONDITION(RemoteConfigIntCondition, "Vanto.Conditions.RemoteConfigIntCondition", "Vanto",
                           AIntCondition, ICondition)
    .Attribute(kJsonTypeName, "RemoteConfigIntCondition");
QUARNIS_REGISTER_CONDITION(RemoteConfigStringCondition, "Vanto.Conditions.RemoteConfigStringCondition", "Vanto",
                           AStringCondition, ICondition);
QUARNIS_REGISTER_CONDITION(RemoteConfigCondition, "Vanto.Conditions.RemoteConfigCondition", "Vanto", ABoolCondition,
                           ICondition)
    .Attribute(kJsonTypeName, "RemoteConfigCondition");
QUARNIS_REGISTER_CONDITION(ConstRemoteConfigDateTimeCondition, "Vanto.Conditions.ConstRemoteConfigDateTimeCondition",
                           "Vanto", ARemoteConfigDateTimeCondition, ICondition)
    .Attribute(kJsonTypeName, "ConstRemoteConfigDateTimeCondition");

// In C++ the service conditions derive from AServiceBoolCondition, which has no entry here. They
// name ABoolCondition instead, the class that holds their one data field, activationRule.
QUARNIS_REGISTER_CONDITION(AnyAvailableChapterPacksCondition, "Quarnis.Conditions.AnyAvailableChapterPacksCondition",
                           "Quarnis", ABoolCondition, ICondition);
// This and the next condition put separate questions to the same IBattlePassService: whether a
// current season is defined, and whether the pass is unlocked. Neither checks the other.
QUARNIS_REGISTER_CONDITION(BattlePassSeasonAvailableCondition, "Quarnis.Conditions.BattlePassSeasonAvailableCondition",
                           "Quarnis", ABoolCondition, ICondition);
QUARNIS_REGISTER_CONDITION(BattlePassUnlockedCondition, "Quarnis.Conditions.BattlePassUnlockedCondition", "Quarnis",
                           ABoolCondition, ICondition);
QUARNIS_REGISTER_CONDITION(FreeDailyDealAvailabilityCondition, "Quarnis.Conditions.FreeDailyDealAvailabilityCondition",
                           "Quarnis", ABoolCondition, ICondition)
    .Attribute(kJsonTypeName, "FreeDailyDealAvailabilityCondition");
// The short name is not the class name: JSON has to say BackendIdCondition, so renaming the class
// must leave this text alone.
QUARNIS_REGISTER_CONDITION(BackendIdGeneratedCondition, "Quarnis.Conditions.BackendIdGeneratedCondition", "Quarnis",
                           ABoolCondition, ICondition)
    .Attribute(kJsonTypeName, "BackendIdCondition");
QUARNIS_REGISTER_CONDITION(RegistrationCompleted, "Quarnis.Conditions.RegistrationCompleted", "Quarnis", ABoolCondition,
                           ICondition);
QUARNIS_REGISTER_CONDITION(EventsUnlockedCondition, "Quarnis.Conditions.EventsUnlockedCondition", "Quarnis",
                           ABoolCondition, ICondition);
QUARNIS_REGISTER_CONDITION(TalentsUnlockedCondition, "Quarnis.Conditions.TalentsUnlockedCondition", "Quarnis",
                           ABoolCondition, ICondition)
    .Attribute(kJsonTypeName, "TalentsUnlockedCondition");
// The rule and the number come from the inherited Fields as activationRule and activationVal. With
// GreaterOrEqualsTo and 3, two owned items compare as -1 and fail, while three compare as 0 and
// hold.
QUARNIS_REGISTER_CONDITION(ItemsOwnedCountCondition, "Quarnis.Conditions.ItemsOwnedCountCondition", "Quarnis",
                           AIntCondition, ICondition)
    .Attribute(kJsonTypeName, "ItemsOwnedCountCondition");
// Asks the same service as TalentsUnlockedCondition but compares only the total level; whether the
// system is unlocked plays no part.
QUARNIS_REGISTER_CONDITION(TalentTotalLevelCondition, "Quarnis.Conditions.TalentTotalLevelCondition", "Quarnis",
                           AIntCondition, ICondition);
// Its own Fields adds offerID to the inherited ones and JsonMembers forwards there, so JSON can
// name the offer too.
QUARNIS_REGISTER_CONDITION(OfferBoughtDateTimeRemoteCondition, "Quarnis.Conditions.OfferBoughtDateTimeRemoteCondition",
                           "Quarnis", ARemoteConfigDateTimeCondition, ICondition)
    .Attribute(kJsonTypeName, "OfferBoughtDateTimeRemoteCondition");
// JsonMembers visits nothing, so an instance made from JSON keeps an empty requirement list and
// holds as soon as an inventory service exists.
QUARNIS_REGISTER_CONDITION(EquippedInSlotsCondition, "Quarnis.Conditions.EquippedInSlotsCondition", "Quarnis",
                           ICondition)
    .Attribute(kJsonTypeName, "EquippedInSlotsCondition");
QUARNIS_REGISTER_CONDITION(WorldCompletedCondition, "Quarnis.Conditions.WorldCompletedCondition", "Quarnis", ICondition)
    .Attribute(kJsonTypeName, "WorldCompletedCondition");
// An element of the list in EquippedInSlotsCondition, not a condition: it has Fields but no
// JsonMembers, so it is registered for designer data alone.
ENGINE_REGISTER_TYPE(SlotEquipRequirement, "Quarnis.Conditions.SlotEquipRequirement", "Quarnis");
ENGINE_REGISTER_TYPE(WorldRequirement, "Quarnis.Conditions.WorldRequirement", "Quarnis");

} // namespace quarnis
