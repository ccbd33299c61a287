/*
 * Builds errors with an optional cause and turns the exception being handled into one.
 */
#include "base/Error.h"

#include <stdexcept>

namespace zt {

Error::Error(std::string typeName, std::string message)
    : _typeName(std::move(typeName)), _message(std::move(message)) {}

// Copies the cause, so it may go out of scope; copies of this error share that one.
Error::Error(std::string typeName, std::string message, const Error& cause)
    : _typeName(std::move(typeName)), _message(std::move(message)), _cause(std::make_shared<Error>(cause)) {}

Error Error::Current() {
    try {
        // Rethrows so that the clauses below can sort by type, derived types before
        // std::exception.
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::out_of_range& error) {
        return {ErrorKind::OutOfRange, error.what()};
    } catch (const std::exception& error) {
        return Error(error.what());
    } catch (...) {
        return Error("Unknown error");
    }
}

std::string Error::ToString() const {
    std::string text = _typeName + ": " + _message;
    return _cause ? text + " ---> " + _cause->ToString() : text;
}

} // namespace zt
