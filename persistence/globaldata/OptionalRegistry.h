#pragma once
// For a program that has no global-data registry asset and needs none (a benchmark of one subsystem):
// once it says so, a missing registry asset makes the empty registry without the error. The setting
// outlives World::Reset, as the launch parameters do; a test fixture says so with
// GlobalData::UseEmptyRegistry instead.

namespace quarnis {

void SetGlobalDataRegistryOptional(bool optional);
bool GlobalDataRegistryOptional();

} // namespace quarnis
