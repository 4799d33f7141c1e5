#pragma once
// How the field reader finds the scene objects that reference texts name, and how the field writer
// names them: both are given by the code that builds or snapshots a tree of objects.

#include "engine/assets/ReferencePath.h"

#include <cstddef>
#include <string>

namespace engine {

class Component;
class SceneObject;

class ObjectResolver {
public:
    virtual ~ObjectResolver() = default;
    // The object the path names; throws std::invalid_argument saying why there is none.
    virtual SceneObject* Resolve(const ReferencePath& path) = 0;
};

class ObjectNamer {
public:
    virtual ~ObjectNamer() = default;
    // The path of an object inside the written tree; false for an object outside it.
    virtual bool TryName(const SceneObject& object, std::string& path) const = 0;
};

namespace references {
// The index-th component of the object that is a `typeName` (catalogue short or full name); throws
// std::invalid_argument when the type is unknown or there is no such component.
Component* FindComponent(const SceneObject& object, const std::string& typeName, std::size_t index);
// "#Type[n]" naming this component by its run-time type, for the writer.
std::string ComponentSuffix(const Component& component);
} // namespace references

} // namespace engine
