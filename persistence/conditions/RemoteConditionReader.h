#pragma once
// How the remote-configuration conditions read their value: nothing for a blank id or before the
// fetch has finished (the late answer would be dropped, so nothing is queued), else the child of the
// remote value at the key path when the value and the child exist.

#include "persistence/remote/RemoteDataValue.h"

#include <string>
#include <vector>

namespace quarnis {

class RemoteConditionReader {
public:
    static bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }
    static bool TryRead(const std::string& remoteId, const std::vector<std::string>& remoteKeyTree,
                        RemoteDataValue& child);
};

} // namespace quarnis
