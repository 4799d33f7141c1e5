#pragma once
// A component that answers parameter values for the texts shown on its scene object: the package asks
// the sources on the object, in component order, for each "{[name]}" of a translation; the first answer
// is used, and a placeholder nobody answers stays as it is.

#include <optional>
#include <string>
#include <string_view>

namespace platform::localisation {

class IParameterSource {
public:
    virtual ~IParameterSource() = default;
    // The value of the named parameter, or none when the name is not this source's.
    virtual std::optional<std::string> GetParameterValue(std::string_view name) = 0;
};

} // namespace platform::localisation
