#pragma once
// What became of a migration offer: the other device's save taken, this device's kept, or refused.

namespace quarnis {

enum class MigrationOutput { Fetched = 0, Current = 1, Refusal = 2 };

} // namespace quarnis
