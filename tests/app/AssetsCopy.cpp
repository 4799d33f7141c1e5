/*
 * Rewrites one member of a copied asset file: the pointer is tested first because indexing a
 * mutable JSON value by pointer would create a missing member.
 */
#include "tests/app/AssetsCopy.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace quarnis::test {

bool AssetsCopy::Change(const std::string& asset, const std::string& pointer, const std::string& value) const {
    nlohmann::json changed = nlohmann::json::parse(std::ifstream(File(asset)));
    const nlohmann::json::json_pointer at(pointer);
    if (!changed.contains(at)) return false;
    changed[at] = nlohmann::json::parse(value);
    std::ofstream(File(asset)) << changed.dump(1);
    return true;
}

} // namespace quarnis::test
