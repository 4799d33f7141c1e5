#pragma once
// Typed single-instance access to the asset registered in the global data registry under its own type
// T: the answer is cached per T and asked again while it is none (or destroyed). The cache is not
// dropped when the registry is reloaded; a reset of the engine's statics drops it.

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Asset.h"
#include "engine/core/Statics.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace quarnis {

template <class T>
class AGlobalDataObject : public engine::Asset {
public:
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& cached = Cached();
        if (!cached || cached->IsDestroyed()) cached = GlobalData::Get<T>();
        return cached;
    }
    static bool HasInstance() {
        std::shared_ptr<T> instance = Instance();
        return instance && !instance->IsDestroyed();
    }

protected:
    AGlobalDataObject() = default;

private:
    // Never freed: assets released while the process exits may still reach it.
    static std::shared_ptr<T>& Cached() {
        static std::shared_ptr<T>* cached = [] {
            auto* made = new std::shared_ptr<T>();
            engine::Statics::Register(std::string("quarnis.AGlobalDataObject.") + typeid(T).name(),
                                      [made] { std::shared_ptr<T> old = std::move(*made); });
            return made;
        }();
        return *cached;
    }
};

} // namespace quarnis
