#include "engine/assets/FieldWriter.h"

#include "engine/assets/Asset.h"
#include "platform/runtime/TypeCatalogue.h"

#include <stdexcept>

namespace engine {

Json FieldWriter::IdOf(const Object& object) {
    Json id = Json::object();
    id["$id"] = Json::array({object.Id().index, object.Id().generation});
    return id;
}

Json FieldWriter::ObjectText(const SceneObject* object, const Component* component, bool firstOfType) {
    std::string path;
    if (!_namer || !_namer->TryName(*object, path)) {
        return component ? IdOf(*component) : IdOf(*object);
    }
    if (component && !firstOfType) path += references::ComponentSuffix(*component);
    return Json(path);
}

Json FieldWriter::AssetText(const Asset* asset) {
    if (!IsAlive(asset)) return Json();
    if (!asset->Path().empty()) return Json(asset->Path());
    return IdOf(*asset);
}

const DescribedType* FieldWriter::Concrete(std::type_index runtime, std::type_index declared, std::string& name) {
    if (runtime == declared) return nullptr;
    const platform::runtime::TypeInfo* info = platform::runtime::TypeCatalogue::Find(runtime);
    const DescribedType* type = info ? DescribedType::Find(*info) : nullptr;
    if (!type) throw std::invalid_argument(std::string("type '") + runtime.name() + "' is not registered for data");
    name = WrittenTypeName(*info);
    return type;
}

} // namespace engine
