#pragma once

namespace quarnis {

// Handler groups of an event aggregator, run in this order.
enum class HandlerPriority { High = 0, Normal = 1 };

} // namespace quarnis
