/*
 * Walks from the worlds asset down to its flows, room variants, layouts and unit dispersions, and
 * collects what does not resolve as a list of problems instead of stopping at the first. Check
 * builds one Checker over its result list and drives it in a fixed order: window catalogue,
 * trigger templates, then worlds, because the trigger windows are compared with the catalogue
 * entries gathered before them. A world leads to its flow, a flow to its variants and dispersions,
 * and a variant to its layout and its own template. Sets of visited pointers keep shared assets
 * from being examined in depth twice.
 */
#include "tests/app/WorldContentCheck.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/levels/LevelMap.h"
#include "runs/levels/LevelVariant.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/RandomUnitSpawner.h"
#include "runs/levels/SpecificUnitSpawner.h"
#include "runs/levels/UnitDispersionDefinition.h"
#include "runs/ui/InGameWindowTrigger.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/game/WindowProvider.h"
#include "view/windows/WindowDefinition.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace quarnis::test {
namespace {

using Problems = std::vector<ContentProblem>;

// Builds one step of a field path: At("flow", 2) gives "flow[2]". Calls nest for deeper paths, as
// in At(At("unitsGroups", 1) + ".units", 0), which gives "unitsGroups[1].units[0]".
std::string At(const std::string& field, std::size_t index) { return field + "[" + std::to_string(index) + "]"; }

// The object's path below its template's root ("" for the root itself).
std::string ObjectPath(const engine::SceneObject& object, const engine::SceneObject& root) {
    std::string path;
    // Climbs from the object to the root and puts each name in front of what is already there. For
    // B under A under the root, the path is "B" after the first step and "A/B" after the second;
    // the root's own name is left out.
    for (const engine::Transform* t = object.GetTransform(); t && t->GetSceneObject() != &root; t = t->Parent())
        path = t->GetSceneObject()->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

// A template at `path`; none, with the problem noted, when the file is missing, is not a template or
// does not load.
std::shared_ptr<engine::Template> LoadTemplate(const std::string& path, Problems& problems) {
    // Catching the format error here, per template, lets the walk go on to the next asset; caught
    // further out it would end the whole check.
    try {
        auto found = engine::Resources::Load<engine::Template>(path);
        if (!found) problems.push_back({path, "", "no such template"});
        return found;
    } catch (const engine::AssetFormatError& error) {
        // The file comes from the error and not from `path`, so the problem points at the file the
        // error names, with its field.
        problems.push_back({error.File(), error.Field(), error.what()});
        return nullptr;
    }
}

// State of one walk: the list that receives the problems and the sets of assets already seen. The
// public methods are its entry points, and Catalogue has to come before Triggers, since it fills
// the set that Window compares against.
class Checker {
public:
    explicit Checker(Problems& problems) : _problems(problems) {}

    // Checks what belongs to the world itself, then hands its flow on. The skin and the rewards
    // are looked at for each world, even when its flow was already walked for another one.
    void World(const GameWorld& world) {
        const std::string& file = world.Path();
        if (!world.gameWorldSkinReference)
            Add(file, "gameWorldSkinReference", "the world has no skin");
        else if (!world.gameWorldSkinReference->HasCurrent())
            Add(file, "gameWorldSkinReference", "the skin reference does not resolve in the current skin");
        // Everything below reads the flow, so a world without one stops here, after its skin has
        // been checked.
        if (!world.levelFlowDefinition) {
            Add(file, "levelFlowDefinition", "the world has no level flow");
            return;
        }
        const LevelFlowDefinition& flow = *world.levelFlowDefinition;
        // Rewards are required only for the kinds of room the flow holds: a flow with combat rooms
        // and no boss room needs the run reward but may leave the boss reward empty.
        bool hasCombat = false, hasBoss = false;
        for (const LevelType& room : flow.flow) {
            hasCombat = hasCombat || room.roomType == RoomType::CombatRoom;
            hasBoss = hasBoss || room.roomType == RoomType::BossRoom;
        }
        if (hasCombat && !world.RunRewardsDefinition())
            Add(file, "_runRewardsDefinition", "the world's combat rooms have no run reward");
        if (hasBoss && !world.BossRunRewardsDefinition())
            Add(file, "_bossRunRewardsDefinition", "the world's boss room has no reward");
        // insert().second is true only the first time a flow is seen, so two worlds sharing a flow
        // get its problems reported once.
        if (_flows.insert(&flow).second) Flow(flow);
    }

    // Takes each trigger template to the window it opens. `catalogue` may be null; the windows'
    // templates are then still checked, but not whether the catalogue holds them.
    void Triggers(const std::vector<std::string>& paths, const WindowProvider* catalogue) {
        for (const std::string& path : paths) {
            const auto source = LoadTemplate(path, _problems);
            if (!source) continue;
            // Looks at the root object only, so a trigger placed on a child counts as absent.
            const auto* trigger = source->Prototype()->GetComponent<InGameWindowTrigger>();
            if (!trigger) {
                Add(path, "InGameWindowTrigger", "the template has no InGameWindowTrigger at its root");
            } else if (!trigger->windowDefinition) {
                Add(path, "windowDefinition", "the trigger opens no window");
            } else {
                Window(trigger->windowDefinition, path, "windowDefinition", catalogue);
            }
        }
    }

    // The definition must be the catalogue's own and its template must exist.
    void Window(const std::shared_ptr<WindowDefinition>& definition, const std::string& file, const std::string& field,
                const WindowProvider* catalogue) {
        if (!definition) {
            Add(file, field, "no window definition");
            return;
        }
        // Membership goes by address: a separate definition with the same content is still
        // reported. This stands before the visited test below so that each reference is compared
        // with the catalogue, while the template is loaded once per definition.
        if (catalogue && !_catalogued.contains(definition.get()))
            Add(file, field, "'" + definition->Path() + "' is not in the window catalogue");
        if (!_windows.insert(definition.get()).second) return;
        if (definition->ResourcePath.empty()) {
            Add(definition->Path(), "ResourcePath", "the window has no template");
            return;
        }
        // Loading reports into a local list so that its problems can be filed under the
        // definition's ResourcePath, with the template's own file moved into the message, as in
        // "'X': no such template" for a missing X.
        Problems found;
        LoadTemplate(definition->ResourcePath, found);
        for (const ContentProblem& problem : found)
            Add(definition->Path(), "ResourcePath", "'" + problem.file + "': " + problem.message);
    }

    void Catalogue(const WindowProvider& catalogue,
                   const std::vector<std::pair<std::string, const WindowProvider::Definition*>>& entries) {
        // The set has to be filled before Window runs, which reports any definition it does not
        // find there. Empty entries are skipped here and reported in the second loop.
        for (const auto& [name, definition] : entries)
            if (*definition) _catalogued.insert(definition->get());
        for (const auto& [name, definition] : entries) {
            if (!*definition)
                Add(catalogue.Path(), name, "the catalogue has no such window");
            else
                Window(*definition, catalogue.Path(), name, &catalogue);
        }
    }

private:
    void Add(std::string file, std::string field, std::string message) {
        _problems.push_back({std::move(file), std::move(field), std::move(message)});
    }

    // Checks a flow's variant lists first, then whether each room in it can be filled from them,
    // then its dispersions. World calls it once per flow.
    void Flow(const LevelFlowDefinition& flow) {
        const std::string& file = flow.Path();
        if (flow.flow.empty()) Add(file, "flow", "the flow has no rooms");
        for (std::size_t i = 0; i < flow.levelVariants.size(); ++i)
            Variant(flow.levelVariants[i].levelVariant, file, At("levelVariants", i) + ".levelVariant", flow);
        // One generic lambda serves both link lists. It reports under paths such as
        // "bossVariants[0].variants[1].variant" and also requires the variant's room type to match
        // the list. That comparison stays outside Variant, which returns early for a variant it
        // has already seen.
        const auto links = [&](const auto& list, const char* field, RoomType type) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string at = At(field, i);
                if (list[i].variants.empty()) Add(file, at + ".variants", "the link has no variants");
                for (std::size_t j = 0; j < list[i].variants.size(); ++j) {
                    const auto& variant = list[i].variants[j].variant;
                    Variant(variant, file, At(at + ".variants", j) + ".variant", flow);
                    if (variant && variant->GetRoomType() != type)
                        Add(file, At(at + ".variants", j) + ".variant",
                            "'" + variant->Path() + "' is not a room of the link's type");
                }
            }
        };
        links(flow.bossVariants, "bossVariants", RoomType::BossRoom);
        links(flow.waveVariants, "waveVariants", RoomType::WaveRoom);
        // A room's zero-based position in the flow is the number that links and level definitions
        // refer to it by: the third room is number 2, so a boss room there needs a link whose
        // index is 2.
        for (std::size_t room = 0; room < flow.flow.size(); ++room) {
            const RoomType type = flow.flow[room].roomType;
            const int number = static_cast<int>(room);
            const std::string at = At("flow", room);
            if (type == RoomType::BossRoom && !Linked(flow.bossVariants, number))
                Add(file, at, "the boss room has no link in bossVariants with a variant");
            if (type == RoomType::WaveRoom && !Linked(flow.waveVariants, number))
                Add(file, at, "the wave room has no link in waveVariants with a variant");
            // Combat and tutorial rooms are not linked by index. They need at least one
            // levelVariants entry that has a variant of the same room type and whose ContainsStage
            // accepts the room's number.
            if (type == RoomType::CombatRoom || type == RoomType::TutorialRoom) {
                bool found = false;
                for (const LevelDefinition& definition : flow.levelVariants)
                    found = found || (definition.levelVariant && definition.levelVariant->GetRoomType() == type &&
                                      definition.ContainsStage(number));
                if (!found) Add(file, at, "no entry of levelVariants fits the room");
            }
        }
        // A flow without a dispersion is no problem in itself; Variant reports it once a room
        // template turns out to have random spawners.
        if (flow.unitDispersions) Dispersion(*flow.unitDispersions);
        // A wave link's own dispersion counts only when its override flag is set, and then it must
        // be there.
        for (std::size_t i = 0; i < flow.waveVariants.size(); ++i)
            if (flow.waveVariants[i].overrideUnitDispersions) {
                if (!flow.waveVariants[i].unitDispersions)
                    Add(file, At("waveVariants", i) + ".unitDispersions", "the override names no dispersion");
                else
                    Dispersion(*flow.waveVariants[i].unitDispersions);
            }
    }

    // A template because it is called with both the boss and the wave list. One non-null variant
    // under a link with the room's index is enough; a link whose variants are all null does not
    // count, and the search goes on to later links.
    template <class Links>
    static bool Linked(const Links& links, int room) {
        for (const auto& link : links)
            if (link.index == room)
                for (const StageProbability& probability : link.variants)
                    if (probability.variant) return true;
        return false;
    }

    // Checks that the units of a dispersion resolve, once per dispersion however many flows or
    // wave links name it.
    void Dispersion(const UnitDispersionDefinition& dispersion) {
        if (!_dispersions.insert(&dispersion).second) return;
        const std::string& file = dispersion.Path();
        bool filled = false;
        for (std::size_t g = 0; g < dispersion.unitsGroups.size(); ++g) {
            const UnitsGroup& group = dispersion.unitsGroups[g];
            // One group with units is enough for the whole dispersion, so an empty group beside a
            // filled one is not reported.
            filled = filled || !group.units.empty();
            for (std::size_t u = 0; u < group.units.size(); ++u) {
                const std::string at = At(At("unitsGroups", g) + ".units", u) + ".unitReference";
                const UnitDefinition& unit = group.units[u];
                // The order matters: the later messages read unitReference->Path(), so the null
                // test has to come first, and unit data is asked for only once the unit resolves.
                if (!unit.unitReference)
                    Add(file, at, "names no unit");
                else if (!unit.Unit())
                    Add(file, at,
                        "'" + unit.unitReference->Path() + "' does not resolve to a unit in the current skin");
                else if (!unit.Data())
                    Add(file, at, "'" + unit.unitReference->Path() + "' resolves to a unit without unit data");
            }
        }
        if (!filled) Add(file, "unitsGroups", "the dispersion has no group with units");
    }

    // Checks a room variant asset, its layout and its template. `file` and `field` name the place
    // that refers to it and are used only when the reference is empty; later problems are filed
    // under the variant, its template, or the asset at fault.
    void Variant(const std::shared_ptr<LevelVariantSO>& variant, const std::string& file, const std::string& field,
                 const LevelFlowDefinition& flow) {
        if (!variant) {
            Add(file, field, "names no room variant");
            return;
        }
        // Comes after the null test, so each empty reference is reported at its own place, while a
        // variant listed several times is opened once.
        if (!_variants.insert(variant.get()).second) return;
        // Layouts have a visited set of their own because different variants can share one. A
        // missing layout does not end the check; the room template is still examined.
        if (!variant->variantType)
            Add(variant->Path(), "variantType", "the variant has no layout");
        else if (_layouts.insert(variant->variantType.get()).second)
            Layout(variant->variantType->TemplatePath());
        const std::string path = variant->TemplatePath();
        const auto source = LoadTemplate(path, _problems);
        if (!source) return;
        const engine::SceneObject& root = *source->Prototype();
        const auto* room = root.GetComponent<LevelVariant>();
        if (!room) {
            Add(path, "LevelVariant", "the template has no LevelVariant at its root");
            return;
        }
        if (!room->enemiesRoot) Add(path, "enemiesRoot", "the variant has no enemy root");
        // Wave rooms state their number of waves twice, in the template's segments and in the
        // asset's segmentCount, and the two must agree. With 3 segments and a segmentCount of 5
        // the message begins "3 waves, but".
        if (variant->GetRoomType() == RoomType::WaveRoom) {
            if (room->SegmentCount() != variant->segmentCount)
                Add(path, "segmentsSetup.enemySetup",
                    std::to_string(room->SegmentCount()) + " waves, but '" + variant->Path() + "' has segmentCount " +
                        std::to_string(variant->segmentCount));
            // Each wave from 0 to SegmentCount() - 1 needs a trigger at its index in the pack. A
            // gap at wave 2 is filed under the pack's file as "triggers[2].Trigger".
            const auto& pack = room->segmentsSetup.waveTriggers;
            if (!pack)
                Add(path, "segmentsSetup.waveTriggers", "the wave room has no trigger pack");
            else
                for (int wave = 0; wave < room->SegmentCount(); ++wave)
                    if (!pack->GetTrigger(wave))
                        Add(pack->Path(), At("triggers", static_cast<std::size_t>(wave)) + ".Trigger",
                            "wave " + std::to_string(wave) + " has no trigger");
        }
        for (const RandomUnitSpawner* spawner : root.GetComponentsInChildren<RandomUnitSpawner>(true)) {
            // A spawner on B under A is reported at "A/B#RandomUnitSpawner.unitGroup"; one on the
            // root itself starts with "#".
            const std::string at = ObjectPath(*spawner->GetSceneObject(), root) + "#RandomUnitSpawner.unitGroup";
            if (!flow.unitDispersions)
                Add(flow.Path(), "unitDispersions", "'" + path + "' has random spawners and the flow no dispersion");
            else if (!flow.unitDispersions->GetUnitGroupByName(spawner->unitGroup))
                Add(path, at, "no group '" + spawner->unitGroup + "' in '" + flow.unitDispersions->Path() + "'");
        }
        // A spawner may name its unit through a reference or directly. The first branch takes a
        // reference that is set but yields no unit; the second is then left with spawners that
        // have neither.
        for (const SpecificUnitSpawner* spawner : root.GetComponentsInChildren<SpecificUnitSpawner>(true)) {
            const std::string at = ObjectPath(*spawner->GetSceneObject(), root) + "#SpecificUnitSpawner";
            if (spawner->unitReferenceToSpawn && !spawner->UnitToSpawn())
                Add(path, at + ".unitReferenceToSpawn",
                    "'" + spawner->unitReferenceToSpawn->Path() + "' does not resolve to a unit in the current skin");
            else if (!spawner->UnitToSpawn())
                Add(path, at + ".unitToSpawn", "the spawner names no unit");
        }
    }

    // Checks the root of a layout template. Without a LevelMap there is nothing more to read;
    // otherwise the graph, exit and map root are tested independently, so one run can report all
    // three.
    void Layout(const std::string& path) {
        const auto source = LoadTemplate(path, _problems);
        if (!source) return;
        const auto* map = source->Prototype()->GetComponent<LevelMap>();
        if (!map) {
            Add(path, "LevelMap", "the template has no LevelMap at its root");
            return;
        }
        if (!map->pathGraph) Add(path, "pathGraph", "the layout has no path-finding graph");
        if (!map->levelExit) Add(path, "levelExit", "the layout has no exit");
        if (!map->mapRoot) Add(path, "mapRoot", "the layout has no map root");
    }

    // Refers to the caller's list, which must outlive the Checker.
    Problems& _problems;
    // The visited sets compare addresses, so an asset counts as seen only when it is the same
    // object in memory.
    std::set<const LevelFlowDefinition*> _flows;
    std::set<const UnitDispersionDefinition*> _dispersions;
    std::set<const LevelVariantSO*> _variants;
    std::set<const LevelTypeSO*> _layouts;
    // Filled by Catalogue and read by Window. It is kept apart from _windows, which records the
    // definitions whose template was already looked up.
    std::set<const WindowDefinition*> _catalogued;
    std::set<const WindowDefinition*> _windows;
};

} // namespace

// Each name here needs an entry in the map that Check builds: at() throws for an unknown name, and
// the handler for format errors there does not catch that.
const std::vector<std::string>& WorldContentCheck::RunWindows() {
    static const std::vector<std::string> names = {"LevelUp", "Revive", "AfterLevel", "Reinforcement"};
    return names;
}

std::vector<ContentProblem> WorldContentCheck::Check(const std::string& worlds,
                                                     const std::vector<std::string>& triggers) {
    Problems problems;
    Checker checker(problems);
    // A format error raised outside LoadTemplate, for instance while the worlds asset is read,
    // ends the walk, but the problems found so far are still returned along with it.
    try {
        const auto catalogue = GlobalData::Get<WindowProvider>();
        if (!catalogue) {
            problems.push_back({"GlobalData", "RegisteredAssets", "no window catalogue"});
        } else {
            const std::map<std::string, const WindowProvider::Definition*> known = {
                {"LevelUp", &catalogue->LevelUp()},
                {"Revive", &catalogue->Revive()},
                {"AfterLevel", &catalogue->AfterLevel()},
                {"Reinforcement", &catalogue->Reinforcement()}};
            std::vector<std::pair<std::string, const WindowProvider::Definition*>> entries;
            // Follows the order of RunWindows(), not the map's alphabetical one, so catalogue
            // problems come out in that order.
            for (const std::string& name : RunWindows()) entries.emplace_back(name, known.at(name));
            checker.Catalogue(*catalogue, entries);
        }
        // Runs even without a catalogue, passing null, so that a missing catalogue does not hide
        // problems in the trigger templates.
        checker.Triggers(triggers, catalogue.get());
        const auto definition = engine::Resources::Load<GameWorldsDefinition>(worlds);
        if (!definition) {
            problems.push_back({worlds, "", "no such file"});
            return problems;
        }
        // The tutorial world is a field of its own beside allWorlds, so it is checked separately.
        if (!definition->TutorialGameWorld())
            problems.push_back({worlds, "tutorialGameWorld", "no tutorial world"});
        else
            checker.World(*definition->TutorialGameWorld());
        // An empty slot is reported by its index, such as "allWorlds[2]", and the worlds after it
        // are still checked.
        for (std::size_t i = 0; i < definition->AllWorlds().size(); ++i) {
            if (const auto& world = definition->AllWorlds()[i])
                checker.World(*world);
            else
                problems.push_back({worlds, At("allWorlds", i), "names no world"});
        }
    } catch (const engine::AssetFormatError& error) {
        problems.push_back({error.File(), error.Field(), error.what()});
    }
    return problems;
}

} // namespace quarnis::test
