#pragma once
// 1 when the remote value of its id is already known and holds a true boolean, else 0. An answer
// that would only come after the fetch is not waited for.

#include "view/tutorials/AIntReference.h"

#include <string>

namespace quarnis {

class RemoteConfigTutorialCondition : public AIntReference {
public:
    std::string RemoteConfigId;

    int GetValue() override;

    template <class V>
    void Fields(V& v) {
        v("RemoteConfigId", RemoteConfigId);
    }
};

} // namespace quarnis
