#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace zt {

// The one exception type. Kinds are told apart by name, so an error can be copied, stored and reported.
class Error : public std::exception {
public:
    explicit Error(std::string message) : Error("Exception", std::move(message)) {}
    Error(std::string typeName, std::string message);
    Error(std::string typeName, std::string message, const Error& cause);

    // The exception being handled, whatever its type. Only valid inside a catch block.
    static Error Current();

    const std::string& TypeName() const { return _typeName; }
    const std::string& Message() const { return _message; }
    const Error* Cause() const { return _cause.get(); }
    // "Type: message", followed by the chain of causes.
    std::string ToString() const;
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _typeName;
    std::string _message;
    std::shared_ptr<const Error> _cause;
};

// The usual kinds, for Error's first argument.
namespace ErrorKind {
inline constexpr char Argument[] = "ArgumentException";
inline constexpr char Canceled[] = "OperationCanceledException";
inline constexpr char Content[] = "ContentException";
inline constexpr char Format[] = "FormatException";
inline constexpr char InvalidOperation[] = "InvalidOperationException";
inline constexpr char IO[] = "IOException";
inline constexpr char KeyNotFound[] = "KeyNotFoundException";
inline constexpr char NotImplemented[] = "NotImplementedException";
inline constexpr char NullReference[] = "NullReferenceException";
inline constexpr char OutOfRange[] = "ArgumentOutOfRangeException";
inline constexpr char Timeout[] = "TimeoutException";
} // namespace ErrorKind

} // namespace zt
