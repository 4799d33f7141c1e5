/*
 * Builds a module entry with its name and the default display name.
 */
#include "base/runtime/ModuleInfo.h"

namespace base::runtime {

ModuleInfo::ModuleInfo(std::string_view name)
    : _name(name), _displayName(std::string(name) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") {}

} // namespace base::runtime
