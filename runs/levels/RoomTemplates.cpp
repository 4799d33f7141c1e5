/*
 * Reads room templates from resources and places copies of them in the scene. `LoadEach` goes
 * through `Load` for the layout and variant paths and returns shared pointers, which keep the
 * templates alive while the caller holds them. `Place` works on a template already loaded and
 * touches no path.
 */
#include "runs/levels/RoomTemplates.h"

#include "runs/levels/LevelTypeSO.h"
#include "runs/levels/LevelVariantSO.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <exception>
#include <string_view>

namespace quarnis {

std::shared_ptr<engine::Template> RoomTemplates::Load(const std::string& path) {
    std::shared_ptr<engine::Asset> asset = engine::Resources::Load(path);
    return std::dynamic_pointer_cast<engine::Template>(asset);
}

std::vector<std::shared_ptr<engine::Template>>
RoomTemplates::LoadEach(const std::vector<std::shared_ptr<LevelVariantSO>>& variants) {
    std::vector<std::shared_ptr<engine::Template>> loaded;
    const auto keep = [&loaded](const std::string& path) {
        // Caught for each path separately, so one unreadable template does not stop the remaining
        // ones from loading.
        try {
            if (std::shared_ptr<engine::Template> found = Load(path)) loaded.push_back(std::move(found));
        } catch (const std::exception&) {
            // Reported with the room's name when the room is placed.
        }
    };
    for (const std::shared_ptr<LevelVariantSO>& variant : variants) {
        if (!variant) continue;
        // A variant without a type still has its own template read. Variants sharing a type add
        // that layout once each, and skipped templates leave no gap, so positions in the result do
        // not match those in `variants`.
        if (variant->variantType) keep(variant->variantType->TemplatePath());
        keep(variant->TemplatePath());
    }
    return loaded;
}

engine::SceneObject* RoomTemplates::Place(const engine::Template& original, engine::Transform* parent) {
    engine::SceneObject* copy = engine::Instantiate(original, parent);
    copy->GetTransform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    constexpr std::string_view suffix = "(Clone)";
    std::string name = copy->Name();
    // The length test comes first because the unsigned subtraction would wrap on a shorter name.
    // For "Hall(Clone)", 11 - 7 = 4, so the comparison starts at index 4 and "Hall" remains.
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    copy->SetName(std::move(name));
    return copy;
}

} // namespace quarnis
