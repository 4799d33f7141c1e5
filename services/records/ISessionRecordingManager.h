#pragma once
// The session-recording service: a player who paid real money is recorded from then on.

#include "core/services/IService.h"

namespace quarnis {

class ISessionRecordingManager : public IService {
public:
    // Called once a real-money purchase has been claimed.
    virtual void StartRecordingAfterPayment() = 0;
};

} // namespace quarnis
