#pragma once
// A storage as the save data, the cloud backup and the currency store use it: its id, a way to ask for
// a save, and its save object's JSON given and taken without touching the file.

#include <string>
#include <string_view>

namespace quarnis {

class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    virtual const std::string& SaveID() const = 0;
    virtual void SetAsDirty() = 0;
    virtual std::string ExternalSaveData(bool disableEncryption = false, bool indented = false) = 0;
    virtual bool ExternalLoadData(std::string_view data, bool overrideExisting = true,
                                  bool disableEncryption = false) = 0;
};

} // namespace quarnis
