#pragma once
// The whole world at once: Reset tears every object down (callbacks included) and then resets every
// registered static (Statics.h), as a fresh process would have them. Every engine test starts here.

#include <cstddef>

namespace engine {

class World {
public:
    static void Reset();
    // Destroys every scene object of every scene at once (OnDisable, OnDestroy), statics untouched.
    static void DestroyAllObjects();
    static std::size_t SceneObjectCount();
};

} // namespace engine
