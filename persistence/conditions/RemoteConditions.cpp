/*
 * Answers designer conditions from remote configuration that has already been fetched. The getters
 * hand their id and key path to one shared reader and use their default when it reports false. The
 * int, string and date conditions test for a blank id first and then report no value at all,
 * whereas the two bool ones return the default. RemoteConfigCondition goes further: it turns the
 * text it finds into a condition object and returns that object's answer.
 */
#include "persistence/conditions/RemoteConditions.h"

#include "persistence/conditions/RemoteConditionReader.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/storage/RestrictedJson.h"
#include "persistence/storage/TypeAllowList.h"

#include "base/runtime/DateTime.h"

#include <stdexcept>

namespace quarnis {

bool RemoteConditionReader::TryRead(const std::string& remoteId, const std::vector<std::string>& remoteKeyTree,
                                    RemoteDataValue& child) {
    // The order matters: the fetcher is asked for a value only once the id is usable and the fetch
    // has finished.
    if (IsBlank(remoteId) || !RemoteConfigFetcher::IsFetchFinished()) return false;
    const RemoteDataValue value = RemoteConfigFetcher::GetValueImmediately(remoteId);
    return value.HasValue() && value.TryGetChildValue(remoteKeyTree, child);
}

bool RemoteConfigBoolCondition::GetValue() {
    RemoteDataValue child;
    return RemoteConditionReader::TryRead(remoteId, remoteKeyTree, child) ? child.BooleanValue() : defaultValue;
}

bool RemoteConfigIntCondition::TryGetValue(int& value) {
    if (RemoteConditionReader::IsBlank(remoteId)) return false;
    RemoteDataValue child;
    // A missing remote value still counts as a value: with defaultValue 3 the caller gets 3 and
    // true. Only a blank id returns false, leaving `value` untouched.
    value = RemoteConditionReader::TryRead(remoteId, remoteKeyTree, child) ? child.IntValue() : defaultValue;
    return true;
}

std::optional<std::string> RemoteConfigStringCondition::GetValue() {
    if (RemoteConditionReader::IsBlank(remoteId)) return std::nullopt;
    RemoteDataValue child;
    return RemoteConditionReader::TryRead(remoteId, remoteKeyTree, child) ? child.StringValue() : defaultValue;
}

bool RemoteConfigCondition::GetValue() {
    RemoteDataValue child;
    if (!RemoteConditionReader::TryRead(remoteId, remoteKeyTree, child)) return defaultValue;
    const std::string& text = child.StringValue();
    if (RemoteConditionReader::IsBlank(text)) return defaultValue;
    // The text is read again on each call, so currentCondition reflects the latest successful
    // read; if Deserialize throws, the earlier object stays.
    currentCondition = RestrictedJson::Deserialize<std::shared_ptr<ICondition>>(text, TypeAllowList::Of<ICondition>());
    if (!currentCondition) throw std::invalid_argument("[RemoteConfigCondition] The remote text holds no condition");
    return currentCondition->Evaluate();
}

bool ARemoteConfigDateTimeCondition::TryGetValue(UDateTime& value) {
    if (RemoteConditionReader::IsBlank(remoteId)) return false;
    RemoteDataValue child;
    value = RemoteConditionReader::TryRead(remoteId, remoteKeyTree, child)
                ? UDateTime(UDateTime::ConvertToDateTime(child.StringValue()))
                : defaultRemoteValue;
    return true;
}

ConstRemoteConfigDateTimeCondition::UDateTime ConstRemoteConfigDateTimeCondition::ActivationValue() {
    return useCurrentTime ? UDateTime(base::runtime::DateTime::Now()) : activationValue;
}

} // namespace quarnis
