/*
 * Deals sprite ids out at random to grouped decoration switchers, and maintains the lists that
 * describe the groups. At run time OnShow calls ConfigSprites, which works from Config and Groups
 * and writes into each switcher's SpriteID. In designer setup, Initialize adds entries for new
 * children, and UpdateData then brings the ranges and the group list to the length of Config.
 */
#include "view/worldskins/LevelSpriteSwitcherConfig.h"

#include "core/extensions/ListExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelSpriteSwitcherConfig, "Quarnis.LevelSpriteSwitcherConfig", "Quarnis", ParentViewBehaviour);

std::vector<int> LevelSpriteSwitcherConfig::SpriteConfig::GroupRange() const {
    std::vector<int> range;
    for (int i = 1; i <= _range; ++i) range.push_back(i);
    return range;
}

void LevelSpriteSwitcherConfig::OnShow() {
    ParentViewBehaviour::OnShow();
    ConfigSprites();
}

void LevelSpriteSwitcherConfig::ConfigSprites() {
    const int groups = static_cast<int>(Config.size());
    // Runs from 0, the default Group, up to the entry count, the highest choice GroupRange offers.
    // With three entries, groups 0 to 3 are handled and an entry in group 4 is left alone.
    for (int group = 0; group <= groups; ++group) {
        std::vector<GameWorldSpriteRendererAndMaterialSwitcher*> members;
        std::vector<std::shared_ptr<GameWorldSpriteID>> pool;
        for (SpriteConfig& entry : Config) {
            GameWorldSpriteRendererAndMaterialSwitcher* switcher = entry.Switcher.Get();
            if (!entry.Grouping || entry.Group != group || !switcher) continue;
            // The optional tells "not taken yet" from "taken, but null", so a switcher that began
            // without an id is not read again after a deal.
            if (!entry._ownSprite) entry._ownSprite = switcher->SpriteID;
            members.push_back(switcher);
            pool.push_back(*entry._ownSprite);
        }
        if (members.empty()) continue;
        auto extra =
            std::find_if(Groups.begin(), Groups.end(), [group](const GroupConfig& g) { return g.Group == group; });
        if (extra != Groups.end()) pool.insert(pool.end(), extra->Sprites.begin(), extra->Sprites.end());
        // A fresh list in a random order; the members' own ids stay among the choices.
        Utils::ListExtensions::Shuffle(pool);
        // The pool holds one id per member plus the extras, so the index stays in range. Members
        // with A and B and an extra C may shuffle to C, A, B: they get C and A, and B goes unused
        // this time.
        for (std::size_t j = 0; j < members.size(); ++j) members[j]->SpriteID = pool[j];
    }
}

void LevelSpriteSwitcherConfig::Initialize() {
    engine::Transform* transform = GetTransform();
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        engine::SceneObject* child = transform->GetChild(i)->GetSceneObject();
        auto* switcher = child->GetComponent<GameWorldSpriteRendererAndMaterialSwitcher>();
        if (!switcher) continue;
        const std::string& name = child->Name();
        // Entries are matched by object name, so of two new children sharing a name only the first
        // gets an entry, and a renamed child gets a new one.
        const bool known = std::any_of(Config.begin(), Config.end(),
                                       [&name](const SpriteConfig& entry) { return entry._name == name; });
        if (!known) Config.emplace_back(switcher, name);
    }
    UpdateData();
}

void LevelSpriteSwitcherConfig::UpdateData() {
    for (SpriteConfig& entry : Config) entry.UpdateValues(static_cast<int>(Config.size()));
    ReInitializeGroups();
}

void LevelSpriteSwitcherConfig::ReInitializeGroups() {
    while (Groups.size() < Config.size()) Groups.emplace_back(static_cast<int>(Groups.size()) + 1);
    // Trims from the end: with five groups and three entries, the last two groups go along with
    // their extra sprites.
    Groups.resize(Config.size());
}

} // namespace quarnis
