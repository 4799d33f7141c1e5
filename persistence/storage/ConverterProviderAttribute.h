#pragma once
// Markers of the designer tooling: a class that offers converters to the shared serializer, and the
// tooling's handler that collects them. The serializer's converters are listed in code here, so
// nothing at run time reads them.

namespace quarnis {

struct ConverterProviderAttribute {};
struct ConverterProviderAttributeHandler {};

} // namespace quarnis
