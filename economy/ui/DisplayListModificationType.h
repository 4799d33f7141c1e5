#pragma once
// How a reward display preset changes the preset list handed to the displays nested inside it.

namespace quarnis {

enum class DisplayListModificationType { Unmodified = 0, Replace = 1, AddAndRemove = 2 };

} // namespace quarnis
