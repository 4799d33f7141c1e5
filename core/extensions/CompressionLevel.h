#pragma once
// How hard a DEFLATE stream compresses; the values are part of the interface.

namespace quarnis {

enum class CompressionLevel { Optimal = 0, Fastest = 1, NoCompression = 2 };

} // namespace quarnis
