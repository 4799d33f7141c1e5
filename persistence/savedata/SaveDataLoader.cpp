#include "persistence/savedata/SaveDataLoader.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(SaveDataLoader, "Quarnis.SaveDataLoader", "Quarnis", engine::ScriptBehaviour);

namespace {

SaveDataLoader::NameSource& Source() {
    static SaveDataLoader::NameSource source;
    return source;
}

const bool s_statics = [] {
    engine::Statics::Register("quarnis.SaveDataLoader", [] { Source() = {}; });
    return true;
}();

bool IsBlank(const std::string& text) {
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

void SaveDataLoader::SetDefaultPlayerNameSource(NameSource source) { Source() = std::move(source); }

std::string SaveDataLoader::DefaultPlayerName() { return Source() ? Source()() : std::string(); }

void SaveDataLoader::ApplyFixUps() {
    AppDataSO* appData = SaveData::AppData();
    if (appData->AppOpenCount() > 0 && appData->PlayedVersions().empty()) appData->SetIsLegacyUser(true);
    if (IsBlank(appData->PlayerName())) appData->SetPlayerName(DefaultPlayerName());
}

} // namespace quarnis
