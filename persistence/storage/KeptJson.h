#pragma once
// A JSON value kept as it was read and written back unchanged: the stand-in for a saved value whose
// type belongs to a later subsystem (the bonus bank of the older battle pass, a multi-reward).
// The shared serializer reads and writes it once KeptJson::RegisterConverter() has run.

#include <string>

namespace quarnis {

struct KeptJson {
    // Compact JSON text of the value.
    std::string Json;

    static void RegisterConverter();
};

} // namespace quarnis
