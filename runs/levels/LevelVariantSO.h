#pragma once
// A room variant: names the variant template placed inside a layout, its room type, its wave segment
// count and the use counter of the room choice (in memory only, never saved).

#include "runs/levels/LevelTypeSO.h"
#include "runs/levels/RoomType.h"

#include "base/runtime/EnumReflection.h"
#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace quarnis {

class GameWorld;

enum class RoomDifficultyRating {
    None = 0,
    Easy = 1,
    MediumEasy = 2,
    Medium = 3,
    MediumHard = 4,
    Hard = 5,
    Special = 99,
    Specific = 100
};
PLATFORM_REFLECT_ENUM(RoomDifficultyRating, None, Easy, MediumEasy, Medium, MediumHard, Hard, Special, Specific);

// Flags; authored, not read at run time.
enum class LevelVariantGroup {
    None = 1,
    Base = 2,
    TutorialUnique = 4,
    MagicForestUnique = 8,
    DungeonUnique = 16,
    DesertUnique = 32,
    IcelandUnique = 64,
    FoundryUnique = 128,
    OrientUnique = 256,
    SwampUnique = 512,
    NotMagicForest = 1024,
    NotDungeon = 2048
};

struct LevelData {
    RoomType _roomType = RoomType::CombatRoom;

    template <class V>
    void Fields(V& v) {
        v("_roomType", _roomType);
    }
};

class LevelVariantSO : public engine::Asset {
public:
    std::shared_ptr<LevelTypeSO> variantType;
    int startingPriority = 1;
    LevelData levelData;
    RoomDifficultyRating roomDifficultyRating = RoomDifficultyRating::None;
    LevelVariantGroup variantGroup = LevelVariantGroup::None;
    int segmentCount = 1;
    std::string note;
    std::vector<std::shared_ptr<GameWorld>> UsedInWorlds;

    RoomType GetRoomType() const { return levelData._roomType; }
    const std::string& VariantName() const { return Name(); }

    // Where the variant templates are found, each under its asset's name.
    static constexpr const char* ResourceFolder = "VariantPrefabs/";
    // "VariantPrefabs/" and the asset's name.
    std::string TemplatePath() const { return ResourceFolder + Name(); }
    // The variant template; none when the resource is missing or is not an object template. Bad data
    // in the file throws engine::AssetFormatError.
    std::shared_ptr<engine::Template> LevelVariant() const;

    template <class V>
    void Fields(V& v) {
        v("variantType", variantType);
        v("startingPriority", startingPriority);
        v("levelData", levelData);
        v("roomDifficultyRating", roomDifficultyRating);
        v("variantGroup", variantGroup);
        v("segmentCount", segmentCount);
        v("note", note);
        v("UsedInWorlds", UsedInWorlds);
    }
};

} // namespace quarnis
