/*
 * Turns the parts of a data error into one message and keeps them for whoever catches it; with
 * only a field "hp", the text reads "Bad data in '<memory>', field 'hp': " and the problem.
 */
#include "engine/assets/AssetFormatError.h"

namespace engine {
namespace {

std::string Describe(const std::string& file, const std::string& objectPath, const std::string& field,
                     const std::string& problem) {
    std::string text = "Bad data in '" + (file.empty() ? std::string("<memory>") : file) + "'";
    if (!objectPath.empty()) text += ", object '" + objectPath + "'";
    if (!field.empty()) text += ", field '" + field + "'";
    return text + ": " + problem;
}

} // namespace

// The base is initialised before the members, so Describe reads the strings before they are moved
// from.
AssetFormatError::AssetFormatError(std::string file, std::string objectPath, std::string field,
                                   const std::string& problem)
    : std::runtime_error(Describe(file, objectPath, field, problem)), _file(std::move(file)),
      _objectPath(std::move(objectPath)), _field(std::move(field)) {}

} // namespace engine
