#pragma once
// Conditions read from the remote configuration: each names a remote id, a key path into the value and
// a default used when the remote value is missing (and, for all but the int and date conditions, when
// the id is blank). A remote condition (RemoteConfigCondition) is JSON with short type names, read with
// only the condition types allowed: any other "$type" throws to the evaluator.

#include "persistence/conditions/ABoolCondition.h"
#include "persistence/conditions/AComparingCondition.h"
#include "persistence/conditions/AStringCondition.h"

#include "core/data/UDateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class RemoteConfigBoolCondition : public ABoolCondition {
public:
    std::string remoteId;
    std::vector<std::string> remoteKeyTree;
    bool defaultValue = false;

    bool GetValue() override;

    template <class V>
    void Fields(V& v) {
        ABoolCondition::Fields(v);
        v("remoteId", remoteId);
        v("remoteKeyTree", remoteKeyTree);
        v("defaultValue", defaultValue);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

class RemoteConfigIntCondition : public AIntCondition {
public:
    std::string remoteId;
    std::vector<std::string> remoteKeyTree;
    int defaultValue = 0;

    bool TryGetValue(int& value) override;

    template <class V>
    void Fields(V& v) {
        AIntCondition::Fields(v);
        v("remoteId", remoteId);
        v("remoteKeyTree", remoteKeyTree);
        v("defaultValue", defaultValue);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

class RemoteConfigStringCondition : public AStringCondition {
public:
    std::string remoteId;
    std::vector<std::string> remoteKeyTree;
    std::string defaultValue;

    // None for a blank id.
    std::optional<std::string> GetValue() override;

    template <class V>
    void Fields(V& v) {
        AStringCondition::Fields(v);
        v("remoteId", remoteId);
        v("remoteKeyTree", remoteKeyTree);
        v("defaultValue", defaultValue);
    }
    // Its remote fields come from designer assets alone.
    template <class V>
    void JsonMembers(V& v) {
        AStringCondition::JsonMembers(v);
    }
};

class RemoteConfigCondition : public ABoolCondition {
public:
    std::string remoteId;
    std::vector<std::string> remoteKeyTree;
    bool defaultValue = false;

    // Throws when the remote text is not a condition of an allowed type.
    bool GetValue() override;
    const std::shared_ptr<ICondition>& CurrentCondition() const { return currentCondition; }

    template <class V>
    void Fields(V& v) {
        ABoolCondition::Fields(v);
        v("remoteId", remoteId);
        v("remoteKeyTree", remoteKeyTree);
        v("defaultValue", defaultValue);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }

private:
    std::shared_ptr<ICondition> currentCondition;
};

class ARemoteConfigDateTimeCondition : public AComparingCondition<Vanto::DataStructures::UDateTime> {
public:
    using UDateTime = Vanto::DataStructures::UDateTime;

    std::string remoteId;
    std::vector<std::string> remoteKeyTree;
    UDateTime defaultRemoteValue;

    bool TryGetValue(UDateTime& value) override;

    template <class V>
    void Fields(V& v) {
        AComparingCondition<UDateTime>::Fields(v);
        v("remoteId", remoteId);
        v("remoteKeyTree", remoteKeyTree);
        v("defaultRemoteValue", defaultRemoteValue);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

class ConstRemoteConfigDateTimeCondition : public ARemoteConfigDateTimeCondition {
public:
    bool useCurrentTime = false;
    UDateTime activationValue;

    // The current local time when useCurrentTime is set.
    UDateTime ActivationValue() override;

    template <class V>
    void Fields(V& v) {
        ARemoteConfigDateTimeCondition::Fields(v);
        v("useCurrentTime", useCurrentTime);
        v("activationValue", activationValue);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
