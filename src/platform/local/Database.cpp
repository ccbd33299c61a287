/*
 * Wraps an SQLite connection so that statements take and return plain strings and any failure
 * surfaces as an exception. Transaction issues its own BEGIN and COMMIT through Run, and the work
 * it is given calls Run on the same object in between.
 */
#include "platform/local/Database.h"

#include <sqlite3.h>

#include "base/Error.h"

namespace zt {
namespace {

// Another install may be writing to the same file.
constexpr int BUSY_TIMEOUT_MS = 500;

} // namespace

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    int status = sqlite3_open(path.c_str(), &connection);
    // Ownership comes before the status check: SQLite usually hands back a connection even when
    // opening fails, and it is needed for the error message and must still be closed.
    _connection.reset(connection);
    if (status != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
}

std::vector<std::string> Database::Run(const char* statement, const std::vector<std::string>& values) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr) != SQLITE_OK) Fail();
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

    int index = 0;
    for (const auto& value : values) {
        // Parameters count from 1, hence the increment first. SQLITE_STATIC makes SQLite use the
        // strings in place, which holds because the values outlive the statement.
        if (sqlite3_bind_text64(prepared, ++index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8)) Fail();
    }
    std::vector<std::string> rows;
    for (int status; (status = sqlite3_step(prepared)) != SQLITE_DONE;) {
        if (status != SQLITE_ROW) Fail();
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        // The byte count is asked for after the text, since fetching the text may convert the
        // value. A NULL column becomes an empty string.
        rows.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, 0));
    }
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so waiting for another writer happens before the work starts
    // and not halfway through it.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Run would throw if the rollback failed and so replace the error that is being passed on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Fail() const { throw Error(ErrorKind::IO, sqlite3_errmsg(_connection.get())); }

} // namespace zt
