#pragma once
// The game's tutorials service: the completion flags live in the app save data, by identifier.

#include "view/tutorials/ATutorialsManager.h"
#include "view/tutorials/TutorialFlag.h"

namespace quarnis {

class QNTutorialsManager : public ATutorialsManager {
public:
    // False while the save data is not loaded.
    bool IsTutorialFlagCompleted(const TutorialFlag& flag) override;
    // Adds the identifier once, or removes it, and marks the app save dirty; nothing while the save
    // data is not loaded.
    void SetTutorialFlagCompleted(const TutorialFlag& flag, bool completed) override;

    template <class V>
    void Fields(V& v) {
        ATutorialsManager::Fields(v);
    }
};

} // namespace quarnis
