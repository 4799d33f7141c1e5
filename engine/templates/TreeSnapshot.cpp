/*
 * Turns a live object tree into template data in two passes. The first gives each object in the
 * tree a path; the second builds one node per object and sends its transform and components
 * through a field writer, which holds the snapshot as its namer. The paths have to be complete
 * before any field is written, since a component may refer to an object that comes later in the
 * tree.
 */
#include "engine/templates/TreeSnapshot.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldWriter.h"
#include "engine/assets/Json.h"
#include "engine/assets/ObjectReferences.h"
#include "engine/assets/ReferencePath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

using base::runtime::TypeCatalogue;

class Snapshot final : public ObjectNamer {
public:
    explicit Snapshot(const SceneObject& root) : _writer(this) {
        Name(root, ReferencePath::SegmentText(root.Name(), 0));
    }

    bool TryName(const SceneObject& object, std::string& path) const override {
        auto it = _paths.find(&object);
        if (it == _paths.end()) return false;
        path = it->second;
        return true;
    }

    TemplateNode Node(const SceneObject& object) {
        TemplateNode node;
        node.name = object.Name();
        // Node descends through the same children as Name did, so an entry is there; at() would
        // throw for an object outside the tree.
        node.path = _paths.at(&object);
        node.active = object.ActiveSelf();
        node.layer = object.Layer();
        node.tag = object.Tag();
        const Transform& transform = *object.GetTransform();
        node.transformType = Described(transform);
        // The cast gives the address of the complete object, which can differ from that of its
        // Transform part when a type has several bases.
        _writer.WriteTyped(*node.transformType, dynamic_cast<const void*>(&transform), node.transform.Slot());
        // A plain Transform is marked by a null type and loses its "$type" entry; a subclass such
        // as RectTransform keeps both.
        if (typeid(transform) == typeid(Transform)) {
            node.transformType = nullptr;
            TreeOf(node.transform).erase("$type");
        }
        for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
            const Component& c = *object.GetComponentAt(i);
            TemplateComponent component;
            component.type = Described(c);
            // A type can be registered and still have no way to be added; one such component ends
            // the whole snapshot.
            if (!component.type->addComponent)
                throw std::invalid_argument("component type '" + TypeName(c) + "' cannot be added from data");
            _writer.WriteTyped(*component.type, dynamic_cast<const void*>(&c), component.fields.Slot());
            node.components.push_back(std::move(component));
        }
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            node.children.push_back(Node(*transform.GetChild(i)->GetSceneObject()));
        return node;
    }

private:
    void Name(const SceneObject& object, const std::string& path) {
        _paths[&object] = path;
        const Transform& t = *object.GetTransform();
        std::map<std::string, std::size_t> names;
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            const SceneObject& child = *t.GetChild(i)->GetSceneObject();
            // Counted per parent and per name: children A, B, A get the indices 0, 0, 1, which
            // tells siblings of the same name apart.
            std::string segment = ReferencePath::SegmentText(child.Name(), names[child.Name()]++);
            Name(child, path + "/" + segment);
        }
    }

    static std::string TypeName(const Component& c) {
        const auto* info = TypeCatalogue::Find(std::type_index(typeid(c)));
        return info ? info->FullName() : typeid(c).name();
    }
    static const DescribedType* Described(const Component& c) {
        const DescribedType* type = DescribedType::Find(std::type_index(typeid(c)));
        if (!type) throw std::invalid_argument("component type '" + TypeName(c) + "' is not registered for data");
        return type;
    }
    FieldWriter _writer;
    std::unordered_map<const SceneObject*, std::string> _paths;
};

} // namespace

ObjectTreeData TreeSnapshot::Of(const SceneObject& root) {
    Snapshot snapshot(root);
    ObjectTreeData data;
    data.roots.push_back(snapshot.Node(root));
    return data;
}

} // namespace engine
