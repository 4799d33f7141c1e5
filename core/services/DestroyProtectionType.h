#pragma once

namespace quarnis {

// How a service manager is kept from being destroyed with its scene.
enum class DestroyProtectionType {
    None = 0,                   // no protection
    MoveUnderGlobalManager = 1, // its transform becomes a child of the global object's transform
    DontDestroyOnLoad = 2,      // its scene object survives scene loads
};

} // namespace quarnis
