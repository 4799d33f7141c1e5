#pragma once
// The session-recording service as its callers see it: after a real-money purchase the buyer is
// recorded from then on.

#include "core/services/IService.h"

namespace quarnis {

class ISessionRecordingManager : public IService {
public:
    virtual void StartRecordingAfterPayment() = 0;
};

} // namespace quarnis
