#pragma once
// Loading the room templates by path, and placing a copy of one the way rooms are placed.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Template;
class Transform;
} // namespace engine

namespace quarnis {

class LevelVariantSO;

struct RoomTemplates {
    // The object template at the path; none when there is no file or the asset is of another type.
    static std::shared_ptr<engine::Template> Load(const std::string& path);
    // The layout and variant templates of each variant, read now so that placing the rooms later reads
    // no file. A template that is missing or does not read is left out: the room's own load reports it.
    static std::vector<std::shared_ptr<engine::Template>>
    LoadEach(const std::vector<std::shared_ptr<LevelVariantSO>>& variants);
    // A copy under the parent at the world position (0, 0, 0), named as the template's root (without
    // the copy suffix).
    static engine::SceneObject* Place(const engine::Template& original, engine::Transform* parent);
};

} // namespace quarnis
