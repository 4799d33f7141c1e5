#pragma once
// The base of data assets (definitions, settings, templates, scene contents). An asset is an engine
// object with a name, the resource path it was loaded from (empty when made at run time) and an
// identity; it is shared (std::shared_ptr) by whoever holds it, Resources' cache included.
//
// Hooks, in order: Awake when created or loaded (after its fields are read), OnEnable right after;
// OnDisable and OnDestroy when destroyed, unloaded, or released by its last holder.

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    ~Asset() override;

    // The resource path ("LevelPrefabs/Cave_A"); empty for an asset made at run time.
    const std::string& Path() const { return _path; }

    // A new asset of type T (awake and enabled), named after nothing.
    template <class T>
    static std::shared_ptr<T> CreateInstance() {
        return std::static_pointer_cast<T>(Adopt(new T(), "", ""));
    }
    // By catalogue name; throws std::invalid_argument for a name that is not a registered asset type.
    static std::shared_ptr<Asset> CreateInstance(std::string_view typeName);
    // A new instance with the original's field values, named "<name>(Clone)"; throws
    // std::invalid_argument when the original's type is not registered.
    static std::shared_ptr<Asset> Instantiate(const Asset& original);
    template <class T>
    static std::shared_ptr<T> Instantiate(const T& original) {
        return std::dynamic_pointer_cast<T>(Instantiate(static_cast<const Asset&>(original)));
    }

protected:
    Asset() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void DestroyNow() override;

private:
    friend class Resources;

    // Shares a new asset, naming it; its fields are read next, then Wake runs Awake and OnEnable.
    static std::shared_ptr<Asset> Own(Asset* created, std::string name, std::string path);
    static void Wake(Asset& asset);
    static std::shared_ptr<Asset> Adopt(Asset* created, std::string name, std::string path);
    void Retire();

    std::string _path;
    bool _awake = false;
    bool _enabled = false;
};

} // namespace engine
