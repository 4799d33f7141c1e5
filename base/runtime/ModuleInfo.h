#pragma once
// One module of the run-time type catalogue: a named unit of the program that types belong to
// ("Engine", "Vanto", "Game"), with the display name that other modules refer to it by and the
// modules it references. Entries are made on the first registration of a type or of the module
// itself (TypeCatalogue.h) and live for the whole process, so a `const ModuleInfo*` can be kept.

#include <string>
#include <string_view>
#include <vector>

namespace base::runtime {

class ModuleInfo {
public:
    explicit ModuleInfo(std::string_view name);

    const std::string& Name() const { return _name; }
    // "<name>, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null" unless registered otherwise.
    const std::string& DisplayName() const { return _displayName; }
    // The names of the modules this one references, in registration order.
    const std::vector<std::string>& ReferencedModules() const { return _references; }
    // Made while the program runs rather than built into it; type scans pass over such modules.
    bool IsGenerated() const { return _generated; }

private:
    friend class TypeCatalogue;
    friend class ModuleRegistrar;

    std::string _name;
    std::string _displayName;
    std::vector<std::string> _references;
    bool _generated = false;
};

} // namespace base::runtime
