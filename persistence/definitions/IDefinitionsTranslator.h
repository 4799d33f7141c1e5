#pragma once
// A translator of saved definitions: the JSON converter it adds to the shared serializer, and (typed)
// its definitions and the look-up of one by save id.

#include <memory>
#include <string>
#include <vector>

namespace base::json {
class JsonConverter;
}

namespace quarnis {

class IDefinitionsTranslator {
public:
    virtual ~IDefinitionsTranslator() = default;
    virtual std::shared_ptr<base::json::JsonConverter> GetConverter() = 0;
};

// The typed translator (a class and a template cannot share a name).
template <class T>
class IDefinitionsTranslatorOf {
public:
    virtual ~IDefinitionsTranslatorOf() = default;
    virtual const std::vector<std::shared_ptr<T>>& Definitions() const = 0;
    virtual std::shared_ptr<T> GetDefinition(const std::string& saveID) = 0;
};

} // namespace quarnis
