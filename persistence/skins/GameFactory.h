#pragma once
// The current game-factory skin: the one named in the settings asset GameFactorySettings, found
// through the global data registry. Nothing in the game sets it while running.

#include <memory>

namespace quarnis {

class GameFactorySkin;

class GameFactory {
public:
    // None without settings or a skin in them.
    static std::shared_ptr<GameFactorySkin> CurrentSkin();
    // Ignored without settings.
    static void SetCurrentSkin(std::shared_ptr<GameFactorySkin> skin);
    static std::shared_ptr<GameFactorySkin> GetCurrentSkin() { return CurrentSkin(); }
    // The current skin when it is a TSkin, else none.
    template <class TSkin>
    static std::shared_ptr<TSkin> GetCurrentSkin() {
        return std::dynamic_pointer_cast<TSkin>(CurrentSkin());
    }
};

} // namespace quarnis
