/*
 * Builds live objects from tree data in two passes inside one construction batch. The first walks
 * the trees depth first, making each object, its transform values and its components; the second
 * reads the component fields, when every object a reference may name already exists. Both passes
 * share flat lists in build order, and a plan's names and indexes count on that same order. The
 * batch stays open until the build returns or has cleaned up after a failure.
 */
#include "engine/templates/TreeBuilder.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Json.h"
#include "engine/assets/ObjectReferences.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

using base::runtime::TypeCatalogue;

// Points into the tree data without copying it, so the trees must stay in place for the whole
// build.
struct BuiltComponent {
    Component* component;
    const TemplateComponent* data;
};

// Its components are `count` entries of the construction's one list, from `first`.
struct BuiltObject {
    const TemplateNode* node;
    SceneObject* object;
    std::size_t first;
    std::size_t count;
};

// The state of a single build, and the resolver its own field reader calls back for references.
// With a plan it finds objects by build index; without one it fills a path table of its own.
class Construction final : public ObjectResolver {
public:
    Construction(const ObjectTreeData& trees, const TreeBuilder::PlaceRoot& place, bool outOfScene,
                 const std::vector<std::string>* typeNames, const std::unordered_map<std::string, std::size_t>* paths)
        : _trees(trees), _place(place), _reader(trees.file, this), _outOfScene(outOfScene), _typeNames(typeNames),
          _paths(paths) {
        if (_typeNames) _components.reserve(_typeNames->size());
        if (_paths) _objects.reserve(_paths->size());
    }

    std::vector<SceneObject*> Run() {
        // Declared outside the try block, so it is still open when a failed build destroys its
        // roots, and closes only after that. On success it closes as Run returns.
        ConstructionBatch batch;
        try {
            for (std::size_t i = 0; i < _trees.roots.size(); ++i) Make(_trees.roots[i], nullptr, i);
            // Runs on across objects, as the plan's names form one list: with two components on
            // the root and one on its child, the child's component takes name 2.
            std::size_t component = 0;
            for (const BuiltObject& built : _objects) {
                _reader.SetObjectPath(built.node->path);
                for (std::size_t k = built.first; k < built.first + built.count; ++k) {
                    const BuiltComponent& c = _components[k];
                    // Errors name the field as "Type.field"; a plan's names are kept, so only a
                    // build without one makes the name.
                    std::optional<FieldReader::FieldScope> scope;
                    if (_typeNames) {
                        scope.emplace(_reader, std::string_view((*_typeNames)[component]));
                    } else {
                        scope.emplace(_reader, WrittenTypeName(*TypeCatalogue::Find(c.data->type->type)));
                    }
                    ++component;
                    // Casting to void* with dynamic_cast gives the address of the complete object,
                    // whatever base the pointer has; a plain conversion could give the address of
                    // the Component part inside it.
                    _reader.ReadDescribed(*c.data->type, dynamic_cast<void*>(c.component), c.data->fields);
                }
            }
        } catch (...) {
            // Roots are enough, since descendants were attached to them as they were made.
            for (SceneObject* root : _roots) Object::DestroyImmediate(root);
            throw;
        }
        return _roots;
    }

    SceneObject* Resolve(const ReferencePath& path) override {
        if (_paths) {
            auto at = _paths->find(path.ObjectText());
            if (at == _paths->end()) throw std::invalid_argument("no object '" + path.ObjectText() + "' in this file");
            // The plan gives a position in build order, not an object, which is why one plan
            // serves many builds; this build's own list turns it into the new object.
            return _objects[at->second].object;
        }
        auto it = _byPath.find(path.ObjectText());
        if (it == _byPath.end()) throw std::invalid_argument("no object '" + path.ObjectText() + "' in this file");
        return it->second;
    }

private:
    SceneObject* Create(const TemplateNode& node) const {
        // The scope covers just the creation of this object and ends on return, so code run later,
        // such as the root's placement, is outside it.
        std::optional<detail::Lifecycle::OutOfSceneScope> outOfScene;
        if (_outOfScene) outOfScene.emplace();
        return node.transformType ? node.transformType->createSceneObject(node.name) : SceneObject::Create(node.name);
    }

    void Make(const TemplateNode& node, Transform* parent, std::size_t rootIndex) {
        SceneObject* object = Create(node);
        // One more than the listed components, for the transform.
        object->ReserveComponents(node.components.size() + 1);
        object->GetTransform()->ReserveChildren(node.children.size());
        // Recorded before anything is read or placed, so an error in either still finds the root
        // to destroy.
        if (!parent) _roots.push_back(object);
        if (!_paths) _byPath.emplace(node.path, object);
        // Attached with its local values kept, and before its transform fields are read, so those
        // are set relative to the parent.
        if (parent) object->GetTransform()->SetParent(parent, false);
        object->SetActive(node.active);
        object->SetLayer(node.layer);
        object->SetTag(node.tag);
        if (!TreeOf(node.transform).is_null()) {
            const DescribedType* type =
                node.transformType ? node.transformType : DescribedType::Find(typeid(Transform));
            _reader.SetObjectPath(node.path);
            FieldReader::FieldScope scope(_reader, "transform");
            _reader.ReadDescribed(*type, dynamic_cast<void*>(object->GetTransform()), node.transform);
        }
        if (!parent) _place(*object, rootIndex);

        // The list's present size is the index of this object's first component, so the entry must
        // be made before the components are added. With three components already listed and two
        // here, it covers 3 and 4.
        _objects.push_back({&node, object, _components.size(), node.components.size()});
        for (const TemplateComponent& c : node.components) _components.push_back({c.type->addComponent(*object), &c});
        for (const TemplateNode& child : node.children) Make(child, object->GetTransform(), rootIndex);
    }

    const ObjectTreeData& _trees;
    const TreeBuilder::PlaceRoot& _place;
    FieldReader _reader;
    std::vector<SceneObject*> _roots;
    std::vector<BuiltObject> _objects;
    std::vector<BuiltComponent> _components;
    std::unordered_map<std::string, SceneObject*> _byPath;
    bool _outOfScene;
    const std::vector<std::string>* _typeNames;
    const std::unordered_map<std::string, std::size_t>* _paths;
};

} // namespace

TreeBuilder::Plan::Plan(const ObjectTreeData& trees) {
    for (const TemplateNode& root : trees.roots) Add(root);
}

// Must visit nodes as Make does, an object before its children and its components in listed order;
// otherwise references would resolve to the wrong objects and errors would name the wrong types.
void TreeBuilder::Plan::Add(const TemplateNode& node) {
    _objects.emplace(node.path, _objects.size());
    for (const TemplateComponent& c : node.components)
        _typeNames.push_back(WrittenTypeName(*TypeCatalogue::Find(c.type->type)));
    for (const TemplateNode& child : node.children) Add(child);
}

std::vector<SceneObject*> TreeBuilder::Build(const ObjectTreeData& trees, const PlaceRoot& place, bool outOfScene,
                                             const Plan* plan) {
    // The construction borrows the plan's tables for this one run and changes neither, so the plan
    // can be used again.
    if (plan) return Construction(trees, place, outOfScene, &plan->_typeNames, &plan->_objects).Run();
    return Construction(trees, place, outOfScene, nullptr, nullptr).Run();
}

} // namespace engine
