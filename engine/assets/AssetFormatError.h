#pragma once
// The one error bad data gives: which file, which object in it (a path of names from a root, empty
// for a data asset) and which field (a path such as "waves[2].enemy"), and what is wrong.

#include <stdexcept>
#include <string>

namespace engine {

class AssetFormatError : public std::runtime_error {
public:
    AssetFormatError(std::string file, std::string objectPath, std::string field, const std::string& problem);

    const std::string& File() const { return _file; }
    const std::string& ObjectPath() const { return _objectPath; }
    const std::string& Field() const { return _field; }

private:
    std::string _file;
    std::string _objectPath;
    std::string _field;
};

} // namespace engine
