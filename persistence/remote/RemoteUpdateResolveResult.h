#pragma once
// How a remote binding resolved, and the callback that receives its value.

#include <functional>

namespace quarnis {

enum class RemoteUpdateResolveResult { Fail = 0, Success = 1 };

template <class T>
using RemoteUpdateResolveDelegate = std::function<void(const T& value, RemoteUpdateResolveResult result)>;

} // namespace quarnis
