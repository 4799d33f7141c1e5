#pragma once
// What the save data registry needs of each of its storages, whatever their save object's type.

#include <memory>

namespace quarnis {

class AJsonFileStorage;
class ASaveObject;

class IRegistryStorage {
public:
    virtual ~IRegistryStorage() = default;
    // Whether a load (or a restore) has run since the storage was made; only then may it be written.
    virtual bool HasLoaded() const = 0;
    // Stands in for a save object that is not part of this program; never writes over a file.
    virtual bool IsPlaceholder() const = 0;
    virtual AJsonFileStorage& Storage() = 0;
    // The current save object, shared so that it can outlive its storage.
    virtual std::shared_ptr<ASaveObject> SharedSaveObject() const = 0;
};

} // namespace quarnis
