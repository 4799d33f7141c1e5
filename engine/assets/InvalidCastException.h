#pragma once
// A resource or object that is not of the type asked for. A std::bad_cast that carries its message.

#include <string>
#include <typeinfo>

namespace engine {

class InvalidCastException : public std::bad_cast {
public:
    explicit InvalidCastException(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

} // namespace engine
