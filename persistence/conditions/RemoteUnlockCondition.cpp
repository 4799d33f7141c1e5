/*
 * Lets a fetched remote value override a condition the caller already holds. The text is read into
 * a local first, and the caller's pointer is assigned only after a non-null result, so the other
 * paths leave it as it was. A missing or blank child returns silently, while text that is present
 * but unusable logs a warning.
 */
#include "persistence/conditions/RemoteUnlockCondition.h"

#include "persistence/conditions/RemoteConditionReader.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/storage/RestrictedJson.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/core/Log.h"

#include <exception>
#include <utility>
#include <vector>

namespace quarnis {

void RemoteUnlockCondition::Apply(const std::string& remoteConfig, std::shared_ptr<ICondition>& condition,
                                  const std::string& logHeader) {
    const RemoteDataValue value = RemoteConfigFetcher::GetValueImmediately(remoteConfig);
    if (!value.HasValue()) return;
    RemoteDataValue child;
    if (!value.TryGetChildValue(std::vector<std::string>{ChildKey}, child, true)) return;
    if (RemoteConditionReader::IsBlank(child.StringValue())) return;
    // Built before the try so that both warnings can use it; header "[Shop] " and id "shop" give
    // [Shop] "shop".UnlockSystemCondition.
    const std::string where = logHeader + "\"" + remoteConfig + "\"." + ChildKey;
    try {
        auto read = RestrictedJson::Deserialize<std::shared_ptr<ICondition>>(child.StringValue(),
                                                                             TypeAllowList::Of<ICondition>());
        if (read) {
            condition = std::move(read);
            return;
        }
        engine::Log::Warning(where + " holds no condition; the designer condition stays");
    } catch (const std::exception& error) {
        engine::Log::Warning(where + " could not be read (" + error.what() + "); the designer condition stays");
    }
}

} // namespace quarnis
