#pragma once

namespace engine {

// Single: the loaded scene replaces every loaded scene (objects kept across loads stay).
enum class LoadSceneMode { Single = 0, Additive = 1 };

} // namespace engine
