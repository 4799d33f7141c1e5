/*
 * Awaits the registry's whole load before touching the app save, because until then that save
 * holds only defaults. Progress is read straight from the registry, so the component keeps no
 * state of its own. Its scene object goes last, once the fix-ups are done.
 */
#include "persistence/savedata/SaveDataLoader.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/StaticTemplates.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(SaveDataLoader, "Quarnis.SaveDataLoader", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);

namespace {

bool IsBlank(const std::string& text) {
    // True for an empty name as well; the unsigned char keeps isspace defined for bytes above 127.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

engine::Routine SaveDataLoader::LoadingRoutine() {
    engine::Routine load = SaveData::Load();
    co_await std::move(load);
    ApplyFixUps();
    engine::Object::Destroy(GetSceneObject());
}

float SaveDataLoader::GetLoadingProgress() { return SaveData::LoadingProgress(); }

std::string SaveDataLoader::DefaultPlayerName() {
    const std::shared_ptr<StaticTemplates> templates = StaticTemplates::Instance();
    if (!templates) {
        engine::Log::Error("[SaveDataLoader] no StaticTemplates in the global data; the default player name is empty");
        return {};
    }
    return templates->DefaultPlayerName.GetTranslation();
}

void SaveDataLoader::ApplyFixUps() {
    AppDataSO* appData = SaveData::AppData();
    // An open count of 3 with no versions listed sets the flag; a count of 0 leaves it alone.
    if (appData->AppOpenCount() > 0 && appData->PlayedVersions().empty()) appData->SetIsLegacyUser(true);
    if (IsBlank(appData->PlayerName())) appData->SetPlayerName(DefaultPlayerName());
}

} // namespace quarnis
