#pragma once
// The game's tutorials service: the completion flags live in the app save data, by identifier. Found
// in the registry as the ITutorialsManager and under its own type.

#include "view/tutorials/ATutorialsManager.h"
#include "view/tutorials/TutorialFlag.h"

#include <string>
#include <vector>

namespace quarnis {

class QNTutorialsManager : public ATutorialsManager {
public:
    // False while the save data is not loaded.
    bool IsTutorialFlagCompleted(const TutorialFlag& flag) override;
    // Adds the identifier once, or removes it, and marks the app save dirty; nothing while the save
    // data is not loaded.
    void SetTutorialFlagCompleted(const TutorialFlag& flag, bool completed) override;
    // A copy of the completed identifiers; empty while the save data is not loaded.
    std::vector<std::string> AllCurrentFlags() const;

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V& v) {
        ATutorialsManager::Fields(v);
    }
};

} // namespace quarnis
