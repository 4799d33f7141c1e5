#pragma once
// Randomises which sprites a room's decoration switchers show, by groups: each time it is shown (after
// its children), the members of each group get distinct entries of a shuffled pool of their own
// sprite ids and the group's extra ids. The ids are only stored; each switcher shows its new sprite
// the next time it applies a world skin.
//
// A member's own id is the one it had at the first randomisation, kept for every later one: pooling
// the ids the last show handed out would repeat the extra ones and lose the members' own, so a room
// shown again could give two members the same sprite.

#include "view/worldskins/GameWorldSpriteRendererAndMaterialSwitcher.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class LevelSpriteSwitcherConfig : public ParentViewBehaviour {
public:
    struct SpriteConfig {
        engine::Ref<GameWorldSpriteRendererAndMaterialSwitcher> Switcher;
        bool Grouping = false;
        int Group = 0;
        // A designer flag no behaviour reads.
        bool Mirror = false;
        int _range = 0;
        std::string _name;
        // Run-time state: the switcher's own id, taken at the first randomisation.
        std::optional<std::shared_ptr<GameWorldSpriteID>> _ownSprite;

        SpriteConfig() = default;
        SpriteConfig(GameWorldSpriteRendererAndMaterialSwitcher* switcher, std::string name)
            : Switcher(switcher), _name(std::move(name)) {}
        const std::string& GetName() const { return _name; }
        void UpdateValues(int range) { _range = range; }
        // The choices offered for Group: 1 to _range.
        std::vector<int> GroupRange() const;

        template <class V>
        void Fields(V& v) {
            v("Switcher", Switcher);
            v("Grouping", Grouping);
            v("Group", Group);
            v("Mirror", Mirror);
            v("_range", _range);
            v("_name", _name);
        }
    };

    struct GroupConfig {
        int Group = 0;
        std::vector<std::shared_ptr<GameWorldSpriteID>> Sprites;

        GroupConfig() = default;
        explicit GroupConfig(int group) : Group(group) {}

        template <class V>
        void Fields(V& v) {
            v("Group", Group);
            v("Sprites", Sprites);
        }
    };

    std::vector<SpriteConfig> Config;
    std::vector<GroupConfig> Groups;

    void ConfigSprites();

    // Designer setup: an entry per direct child with a sprite renderer and material switcher whose
    // object name has none yet, then UpdateData.
    void Initialize();
    // Every entry's range becomes the number of entries, then ReInitializeGroups.
    void UpdateData();
    // Makes Groups as long as Config: a missing position i gets group i + 1, surplus entries go.
    void ReInitializeGroups();
    bool IsNotEmpty() const { return !Config.empty(); }

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("Config", Config);
        v("Groups", Groups);
    }

protected:
    void OnShow() override;
};

} // namespace quarnis
