/*
 * Builds lists of distinct units from the world definitions and shows them as clickable items.
 * Opening the window attaches the handlers and shows the bosses; the two list buttons refill the
 * same container with either list. A clicked item dispatches its unit's scene object through
 * _onSlotClickedSignal, and OnSlotClicked turns that back into a unit and closes the window with
 * it. Closing detaches the handlers again.
 */
#include "runs/ui/BossSelectWindowController.h"

#include "runs/levels/ILevelFlow.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/SpecificUnitSpawner.h"
#include "runs/ui/OpeningClick.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "combat/units/Unit.h"

#include "core/extensions/StringExtensions.h"
#include "core/extensions/TransformExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(BossSelectWindowController, "Quarnis.BossSelectWindowController", "Quarnis", BaseWindowController);

namespace {
using ClickListener = engine::PersistentEvent::Listener;
using SlotCallback = base::signals::Signal<engine::SceneObject*>::Callback;

// Drops null units, so that the sort and ShowList can dereference every entry unchecked. The
// search is linear, one pass over the list for each unit offered.
void AddOnce(BossSelectWindowController::UnitList& units, Unit* unit) {
    if (unit != nullptr && std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
}
} // namespace

BossSelectWindowController::UnitList BossSelectWindowController::CollectBosses() {
    UnitList bosses;
    const auto worlds = GameWorldsDefinition::Instance();
    if (worlds == nullptr) return bosses;
    for (const auto& world : worlds->AllWorlds()) {
        // A world entry may be null or have no level flow; such a world is skipped and the others
        // still count.
        const ILevelFlow* flow = world ? world->LevelFlow() : nullptr;
        if (flow == nullptr) continue;
        for (const StageVariantLink& link : flow->BossVariants())
            for (const StageProbability& stage : link.variants) {
                const auto room = stage.variant ? stage.variant->LevelVariant() : nullptr;
                const engine::SceneObject* prototype = room ? room->Prototype() : nullptr;
                if (prototype == nullptr) continue;
                // Spawners are read from the room's prototype, so no room has to be instantiated
                // to learn its bosses.
                for (const SpecificUnitSpawner* spawner :
                     prototype->GetComponentsInChildren<SpecificUnitSpawner>(true)) {
                    Unit* unit = spawner->UnitToSpawn().Get();
                    if (unit != nullptr && unit->IsBoss()) AddOnce(bosses, unit);
                }
            }
    }
    return bosses;
}

BossSelectWindowController::UnitList BossSelectWindowController::CollectMonsters() {
    UnitList monsters;
    const auto worlds = GameWorldsDefinition::Instance();
    if (worlds == nullptr) return monsters;
    for (const auto& world : worlds->AllWorlds()) {
        const ILevelFlow* flow = world ? world->LevelFlow() : nullptr;
        if (flow == nullptr) continue;
        for (const UnitsGroup& group : flow->GetAllUnitsGroups())
            for (const UnitDefinition& definition : group.units) AddOnce(monsters, definition.Unit().Get());
    }
    // Names are compared raw, not in the Nicify form that the items show. The sort is stable, so
    // units with equal names stay in first-seen order.
    std::stable_sort(monsters.begin(), monsters.end(), [](const Unit* a, const Unit* b) {
        return a->GetSceneObject()->Name() < b->GetSceneObject()->Name();
    });
    return monsters;
}

void BossSelectWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    BaseWindowController::PrepareToOpenWindow(context);
    Listen(true);
    // Runs at each opening, so a reused window starts on the bosses even if it last showed the
    // monsters.
    ShowBosses();
}

void BossSelectWindowController::OnWindowClosed(bool onPreload) {
    BaseWindowController::OnWindowClosed(onPreload);
    Listen(false);
}

// Every handler is taken off before it is added, so that a reused window holds each once.
void BossSelectWindowController::Listen(bool listen) {
    OpeningClick::Listen(_closeButton.Get(), ClickListener::Bind(this, &BossSelectWindowController::OnCloseClicked),
                         listen);
    OpeningClick::Listen(_bossButton.Get(), ClickListener::Bind(this, &BossSelectWindowController::ShowBosses), listen);
    OpeningClick::Listen(_monstersButton.Get(), ClickListener::Bind(this, &BossSelectWindowController::ShowMonsters),
                         listen);
    const SlotCallback slot = SlotCallback::Bind(this, &BossSelectWindowController::OnSlotClicked);
    _onSlotClickedSignal.RemoveListener(slot);
    if (listen) _onSlotClickedSignal.AddListener(slot);
}

void BossSelectWindowController::ShowList(const UnitList& units) {
    engine::Transform* parent = _lootResourcesTotalContainer.Get();
    if (parent == nullptr) return;
    // Every child goes, so the item template has to live outside this container. With no template
    // set, the list then stays empty.
    TransformExtensions::DestroyChildrenImmediate(*parent);
    const SimpleTextItem* original = _itemDisplayTemplate.Get();
    if (original == nullptr) return;
    for (Unit* unit : units) {
        SimpleTextItem* item = engine::Instantiate(original, parent);
        if (item == nullptr) continue;
        // The template may be kept hidden in the window.
        item->GetSceneObject()->SetActive(true);
        const std::string name = StringExtensions::Nicify(unit->GetSceneObject()->Name());
        item->GetSceneObject()->SetName(name);
        // The click handler holds a reference to the scene object and resolves it only when
        // clicked, instead of capturing the raw Unit pointer.
        const engine::Ref<engine::SceneObject> unitObject(unit->GetSceneObject());
        // Gone with the item when the list is shown again.
        item->Initialize(
            name, ClickListener::FromLambda([this, unitObject] { _onSlotClickedSignal.Dispatch(unitObject.Get()); }));
    }
}

// A null object, or one without a Unit component, still closes the window, with a null unit as its
// result.
void BossSelectWindowController::OnSlotClicked(engine::SceneObject* unitObject) {
    Unit* unit = unitObject != nullptr ? unitObject->GetComponent<Unit>() : nullptr;
    CloseWindow(ObjectValue(unit));
}

} // namespace quarnis
