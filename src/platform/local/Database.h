#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace zt {

// An SQLite file. Failures are IO errors.
class Database {
public:
    explicit Database(const std::string& path);

    // Runs one statement with the values bound to its question marks, and returns the first column of its rows.
    std::vector<std::string> Run(const char* statement, const std::vector<std::string>& values = {});
    // Keeps all of the work's changes or, if it throws, none.
    void Transaction(const std::function<void()>& work);

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace zt
