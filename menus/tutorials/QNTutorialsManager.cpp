/*
 * Answers tutorial flag queries straight from the app save data. It holds no flags of its own, so
 * each call fetches the save object again and a load in between is seen at once.
 */
#include "menus/tutorials/QNTutorialsManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNTutorialsManager, "Quarnis.QNTutorialsManager", "Quarnis", ATutorialsManager);

bool QNTutorialsManager::IsTutorialFlagCompleted(const TutorialFlag& flag) {
    const AppDataSO* app = SaveData::AppData();
    return app != nullptr && app->IsTutorialFlagCompleted(flag.Identifier());
}

void QNTutorialsManager::SetTutorialFlagCompleted(const TutorialFlag& flag, bool completed) {
    // A completion set before the save data is loaded is dropped, not remembered for later.
    if (AppDataSO* app = SaveData::AppData()) app->SetTutorialFlagCompleted(flag.Identifier(), completed);
}

std::vector<std::string> QNTutorialsManager::AllCurrentFlags() const {
    const AppDataSO* app = SaveData::AppData();
    return app != nullptr ? app->CompletedTutorialFlags() : std::vector<std::string>{};
}

void QNTutorialsManager::RegisterService() {
    ATutorialsManager::RegisterService();
    ABaseServiceOf<ITutorialsManager>::RegisterService<QNTutorialsManager>();
}

void QNTutorialsManager::UnregisterService() {
    // Mirrors RegisterService: both entries have to go, or a lookup under the one left would still
    // find this service.
    ATutorialsManager::UnregisterService();
    ABaseServiceOf<ITutorialsManager>::UnregisterService<QNTutorialsManager>();
}

} // namespace quarnis
