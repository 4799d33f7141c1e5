#pragma once
// A badge node that is a data asset, shared by every screen: what the managers' designer fields hold,
// also those of the subsystems built before the badges (GlobalNotificationHolder is the asset).

#include "services/records/INotificationHolder.h"

#include "engine/assets/Asset.h"

namespace quarnis {

class AGlobalNotificationHolder : public engine::Asset, public INotificationHolder {
public:
    template <class V>
    void Fields(V&) {}

protected:
    AGlobalNotificationHolder() = default;
};

} // namespace quarnis
