#pragma once
// A definition that saves refer to by its save id. An invalidated one stands for an id that no
// definition has any more: it keeps the id so that the save writes it again.

#include <string>

namespace quarnis {

class ISavedDefinition {
public:
    virtual ~ISavedDefinition() = default;
    virtual std::string SaveID() const = 0;
    virtual bool IsValid() const = 0;
    virtual void Invalidate(const std::string& setSaveID) = 0;
};

} // namespace quarnis
