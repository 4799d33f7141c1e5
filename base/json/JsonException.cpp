#include "base/json/JsonException.h"

namespace base::json {

std::string JsonException::FormatMessage(std::string message, const std::string& path, int line, int position) {
    if (!message.empty() && message.back() != '.') message += '.';
    message += " Path '" + path + "'";
    if (line > 0) message += ", line " + std::to_string(line) + ", position " + std::to_string(position);
    message += '.';
    return message;
}

} // namespace base::json
