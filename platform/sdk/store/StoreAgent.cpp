#include "platform/sdk/store/StoreAgent.h"

#include "platform/sdk/store/Store.h"

namespace platform::sdk::store {

void StoreAgent::Update() { Store::Tick(); }

} // namespace platform::sdk::store
