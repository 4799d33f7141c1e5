#pragma once
// The JSON tree the asset files are read into and written from; members keep their order.

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

} // namespace engine
