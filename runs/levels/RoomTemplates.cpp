#include "runs/levels/RoomTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <string_view>

namespace quarnis {

std::shared_ptr<engine::Template> RoomTemplates::Load(const std::string& path) {
    std::shared_ptr<engine::Asset> asset = engine::Resources::Load(path);
    return std::dynamic_pointer_cast<engine::Template>(asset);
}

engine::SceneObject* RoomTemplates::Place(const engine::Template& original, engine::Transform* parent) {
    engine::SceneObject* copy = engine::Instantiate(original, parent);
    copy->GetTransform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    constexpr std::string_view suffix = "(Clone)";
    std::string name = copy->Name();
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    copy->SetName(std::move(name));
    return copy;
}

} // namespace quarnis
