// The reward display presets, pool, controllers and displays registered with the catalogue.
#include "economy/ui/ABaseRewardDefinitionDisplay.h"
#include "economy/ui/ABaseRewardInstanceDisplay.h"
#include "economy/ui/AListRewardInstanceDisplayController.h"
#include "economy/ui/AProbabilityDisplay.h"
#include "economy/ui/AProbabilityTranslator.h"
#include "economy/ui/ARewardDefinitionDisplayController.h"
#include "economy/ui/ARewardDisplayPreset.h"
#include "economy/ui/ARewardInstanceDisplayController.h"
#include "economy/ui/AvailableRewardDefinitionDisplays.h"
#include "economy/ui/AvailableRewardInstanceDisplays.h"
#include "economy/ui/CurrencyRIDisplayController.h"
#include "economy/ui/CurrencyRewardDefinitionDisplay.h"
#include "economy/ui/CurrencyRewardDefinitionDisplayPreset.h"
#include "economy/ui/CurrencyRewardInstanceDisplay.h"
#include "economy/ui/MultiRewardDefinitionDisplay.h"
#include "economy/ui/MultiRewardInstanceDisplay.h"
#include "economy/ui/ProbabilityIntervalTranslator.h"
#include "economy/ui/ProbabilityNumericDisplay.h"
#include "economy/ui/ProbabilityToggleDisplay.h"
#include "economy/ui/ProbabilityVerbalDisplay.h"
#include "economy/ui/RandomAmountRewardDefinitionDisplay.h"
#include "economy/ui/RandomMultiCurrencyRewDefDisplay.h"
#include "economy/ui/RandomRewardDefinitionDisplay.h"
#include "economy/ui/RewardDefinitionDisplayController.h"
#include "economy/ui/RewardDefinitionDisplayPreset.h"
#include "economy/ui/RewardDefinitionDisplayTester.h"
#include "economy/ui/RewardDisplayUpdatedAction.h"
#include "economy/ui/RewardDisplaysPool.h"
#include "economy/ui/RewardInstanceDisplayController.h"
#include "economy/ui/RewardInstanceDisplayPreset.h"
#include "economy/ui/RewardInstanceDisplayTester.h"
#include "economy/ui/SingleRDDisplayController.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// The type name is a string of its own, apart from the C++ class and its quarnis namespace, so
// renaming a class does not change the name it is registered under. The last argument is the base
// type, and bases stand before the types derived from them throughout this list. Abstract() marks
// the types that serve only as bases.
ENGINE_REGISTER_TYPE(ARewardDisplayPreset, "Vanto.Rewards.ARewardDisplayPreset", "Vanto", engine::Asset).Abstract();
// The replace, add and remove lists of such a preset hold presets of this same type, so presets
// can refer to one another to describe deeper levels.
ENGINE_REGISTER_TYPE(RewardDefinitionDisplayPreset, "Vanto.Rewards.RewardDefinitionDisplayPreset", "Vanto",
                     ARewardDisplayPreset);
ENGINE_REGISTER_TYPE(RewardInstanceDisplayPreset, "Vanto.Rewards.RewardInstanceDisplayPreset", "Vanto",
                     ARewardDisplayPreset);
// Registered below RewardDefinitionDisplayPreset and not beside it, so it can stand in any list of
// definition presets, where its place in the order counts as for the others.
ENGINE_REGISTER_TYPE(CurrencyRewardDefinitionDisplayPreset, "Vanto.Rewards.CurrencyRewardDefinitionDisplayPreset",
                     "Vanto", RewardDefinitionDisplayPreset);
// An asset of its own, which a controller holds by shared_ptr, so several controllers can use one
// list of presets.
ENGINE_REGISTER_TYPE(AvailableRewardDefinitionDisplays, "Vanto.Rewards.AvailableRewardDefinitionDisplays", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(AvailableRewardInstanceDisplays, "Vanto.Rewards.AvailableRewardInstanceDisplays", "Vanto",
                     engine::Asset);
// A behaviour, unlike the presets it serves, which are assets. A pooled definition preset that
// finds no pool makes a new display instead.
ENGINE_REGISTER_TYPE(RewardDisplaysPool, "Vanto.Rewards.RewardDisplaysPool", "Vanto", engine::ScriptBehaviour);

// Definition presets look for this type on their template, so any concrete display derived from it
// can be the template's component.
ENGINE_REGISTER_TYPE(ABaseRewardDefinitionDisplay, "Vanto.Rewards.ABaseRewardDefinitionDisplay", "Vanto",
                     ParentViewBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(ABaseRewardInstanceDisplay, "Vanto.Rewards.ABaseRewardInstanceDisplay", "Vanto",
                     ParentViewBehaviour)
    .Abstract();
// Concrete as well as a base: it can show a plain chance by itself, and the more specific
// definition displays build on its probability, label and toggle.
ENGINE_REGISTER_TYPE(RandomRewardDefinitionDisplay, "Vanto.Rewards.RandomRewardDefinitionDisplay", "Vanto",
                     ABaseRewardDefinitionDisplay);
// Its fields are those of the random display followed by its own amount range, matching the base
// named here.
ENGINE_REGISTER_TYPE(RandomAmountRewardDefinitionDisplay, "Vanto.Rewards.RandomAmountRewardDefinitionDisplay", "Vanto",
                     RandomRewardDefinitionDisplay);
// Sits below the amount display, so a multi reward definition can show a chance and an amount
// range besides its nested displays.
ENGINE_REGISTER_TYPE(MultiRewardDefinitionDisplay, "Vanto.Rewards.MultiRewardDefinitionDisplay", "Vanto",
                     RandomAmountRewardDefinitionDisplay);
// Adds no fields to those it inherits; its own entry is what tells it apart from the multi reward
// display, since it accepts a different definition type.
ENGINE_REGISTER_TYPE(RandomMultiCurrencyRewDefDisplay, "Vanto.Rewards.RandomMultiCurrencyRewDefDisplay", "Vanto",
                     MultiRewardDefinitionDisplay);
ENGINE_REGISTER_TYPE(CurrencyRewardDefinitionDisplay, "Vanto.Rewards.CurrencyRewardDefinitionDisplay", "Vanto",
                     RandomRewardDefinitionDisplay);
// The class also implements IRewardInstanceDisplayContainer, but only the display base is named
// here, the same one whose fields it visits first.
ENGINE_REGISTER_TYPE(MultiRewardInstanceDisplay, "Vanto.Rewards.MultiRewardInstanceDisplay", "Vanto",
                     ABaseRewardInstanceDisplay);
ENGINE_REGISTER_TYPE(CurrencyRewardInstanceDisplay, "Vanto.Rewards.CurrencyRewardInstanceDisplay", "Vanto",
                     ABaseRewardInstanceDisplay);

// Probability displays are not reward displays themselves: they read the chance from a
// RandomRewardDefinitionDisplay passed to them, hence the different base.
ENGINE_REGISTER_TYPE(AProbabilityDisplay, "Vanto.Rewards.AProbabilityDisplay", "Vanto", AViewBehaviour).Abstract();
ENGINE_REGISTER_TYPE(ProbabilityNumericDisplay, "Vanto.Rewards.ProbabilityNumericDisplay", "Vanto",
                     AProbabilityDisplay);
ENGINE_REGISTER_TYPE(ProbabilityToggleDisplay, "Vanto.Rewards.ProbabilityToggleDisplay", "Vanto", AProbabilityDisplay);
ENGINE_REGISTER_TYPE(ProbabilityVerbalDisplay, "Vanto.Rewards.ProbabilityVerbalDisplay", "Vanto", AProbabilityDisplay);
// Translators are assets held by shared_ptr, so one set of terms can serve many verbal displays.
ENGINE_REGISTER_TYPE(AProbabilityTranslator, "Vanto.Rewards.AProbabilityTranslator", "Vanto", engine::Asset).Abstract();
// A new one starts with a single interval whose ceiling is 1, so a chance of 0.4 matches that
// interval and never reaches DefaultTerm until the list is changed.
ENGINE_REGISTER_TYPE(ProbabilityIntervalTranslator, "Vanto.Rewards.ProbabilityIntervalTranslator", "Vanto",
                     AProbabilityTranslator);

// The definition tester asks its object for this abstract type, so it works with any concrete
// controller derived from it.
ENGINE_REGISTER_TYPE(ARewardDefinitionDisplayController, "Vanto.Rewards.ARewardDefinitionDisplayController", "Vanto",
                     engine::ScriptBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(ARewardInstanceDisplayController, "Vanto.Rewards.ARewardInstanceDisplayController", "Vanto",
                     engine::ScriptBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(RewardDefinitionDisplayController, "Vanto.Rewards.RewardDefinitionDisplayController", "Vanto",
                     ARewardDefinitionDisplayController);
ENGINE_REGISTER_TYPE(RewardInstanceDisplayController, "Vanto.Rewards.RewardInstanceDisplayController", "Vanto",
                     ARewardInstanceDisplayController);
ENGINE_REGISTER_TYPE(SingleRDDisplayController, "Vanto.Rewards.SingleRDDisplayController", "Vanto",
                     ARewardDefinitionDisplayController);
// An abstract step between the instance controller base and a concrete controller, so it is marked
// abstract although it is not a root.
ENGINE_REGISTER_TYPE(AListRewardInstanceDisplayController, "Vanto.Rewards.AListRewardInstanceDisplayController",
                     "Vanto", ARewardInstanceDisplayController)
    .Abstract();
ENGINE_REGISTER_TYPE(CurrencyRIDisplayController, "Vanto.Rewards.CurrencyRIDisplayController", "Vanto",
                     AListRewardInstanceDisplayController);
ENGINE_REGISTER_TYPE(RewardDisplayUpdatedAction, "Vanto.Rewards.RewardDisplayUpdatedAction", "Vanto",
                     engine::ScriptBehaviour);
// Derives straight from the engine's behaviour, and its only described field is the list of
// definitions to try.
ENGINE_REGISTER_TYPE(RewardDefinitionDisplayTester, "Vanto.Rewards.RewardDefinitionDisplayTester", "Vanto",
                     engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(RewardInstanceDisplayTester, "Vanto.Rewards.RewardInstanceDisplayTester", "Vanto",
                     engine::ScriptBehaviour);

} // namespace quarnis
