/*
 * Turns a component type name with an index into a component, and a component back into such text.
 * Both directions walk the object's components in the same order and count with the same Is test,
 * so an index written by ComponentSuffix leads FindComponent back to the same component.
 */
#include "engine/assets/ObjectReferences.h"

#include "engine/assets/DescribedType.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/core/SceneObject.h"

#include <stdexcept>
#include <typeindex>

namespace engine::references {
namespace {

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

// A full-name match wins; the short name is tried only when there is none.
const TypeInfo* FindType(const std::string& name) {
    const TypeInfo* info = TypeCatalogue::FindByFullName(name);
    return info ? info : TypeCatalogue::FindByName(name);
}

bool Is(const Component& c, const TypeInfo& type) {
    return TypeCatalogue::IsAssignableFrom(type.Type(), std::type_index(typeid(c)));
}

} // namespace

Component* FindComponent(const SceneObject& object, const std::string& typeName, std::size_t index) {
    const TypeInfo* type = FindType(typeName);
    if (!type) throw std::invalid_argument("unknown component type '" + typeName + "'");
    std::size_t seen = 0;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        // The counter moves only on a match, so index 1 is the second matching component, whatever
        // stands between.
        if (Is(*c, *type) && seen++ == index) return c;
    }
    throw std::invalid_argument("object '" + object.Name() + "' has no component '" +
                                ReferencePath::SegmentText(typeName, index) + "'");
}

std::string ComponentSuffix(const Component& component) {
    const TypeInfo* type = TypeCatalogue::Find(std::type_index(typeid(component)));
    if (!type)
        throw std::invalid_argument(std::string("component type '") + typeid(component).name() +
                                    "' is not in the type catalogue");
    const SceneObject& object = *component.GetSceneObject();
    std::size_t index = 0;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* c = object.GetComponentAt(i);
        if (c == &component) break;
        // Derived types count too, as they do in FindComponent: on an object holding A, B (derived
        // from A), A, the last is "#A[2]" and the middle one "#B".
        if (Is(*c, *type)) ++index;
    }
    std::string suffix(1, '#');
    suffix += ReferencePath::SegmentText(WrittenTypeName(*type), index);
    return suffix;
}

} // namespace engine::references
