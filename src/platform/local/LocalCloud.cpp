/*
 * Plays the part of the cloud account server on top of a SQLite database. Each request wraps its
 * work in a lambda and passes it to Serve, which opens the database, runs the work in one
 * transaction and only then runs the answer. Work reports a refusal by throwing a ServiceError,
 * which Serve turns into the failed reply. LoginWithDeviceId sets _playerId, and the other
 * requests read it through Player, which refuses when nobody is logged in.
 */
#include "platform/local/LocalCloud.h"

#include "base/Error.h"
#include "platform/Sha256.h"
#include "platform/local/EventJournal.h"
#include "platform/local/LocalSignIn.h"

namespace zt {
namespace {

// IF NOT EXISTS lets an existing file keep its rows when it is opened again. The UNIQUE columns
// allow one player per device and per linked account; SQLite lets many rows hold NULL there, so
// unlinked players do not clash.
constexpr const char* TABLES[] = {
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, device TEXT UNIQUE NOT NULL, game_services TEXT UNIQUE)",
    "CREATE TABLE IF NOT EXISTS user_data (player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (player, key))",
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, player TEXT, name TEXT, body TEXT)"};

ServiceError AccountNotFound() { return {3, "AccountNotFound", 400, "There is no such account."}; }

// An empty result means that no account is linked, while an unknown player throws.
std::string LinkOf(Database& database, const std::string& playerId) {
    auto rows = database.Run("SELECT game_services FROM players WHERE id = ?", {playerId});
    if (rows.empty()) throw AccountNotFound();
    return rows[0];
}

} // namespace

void LocalCloud::LoginWithDeviceId(const Object* owner, const std::string& deviceId, bool createAccount,
                                   Reply<CloudLogin> done, ErrorReply failed) {
    done = WhileAlive(owner, done);
    Serve(owner, {"LoginWithDeviceId"}, failed, [=, this](Database& database) {
        auto known = database.Run("SELECT id FROM players WHERE device = ?", {deviceId});
        if (known.empty() && !createAccount) throw AccountNotFound();
        // A new id is the first 16 hex digits of a hash of the device id, so the same device gets
        // the same player id again if the database is recreated. The last value tells the caller
        // that the account is new.
        CloudLogin login{known.empty() ? Sha256Hex("player|" + deviceId).substr(0, 16) : known[0], known.empty()};
        if (known.empty()) database.Run("INSERT INTO players (id, device) VALUES (?, ?)", {login.PlayerId, deviceId});

        login.LinkedAccounts.push_back({AccountPlatform::Device, deviceId});
        std::string link = LinkOf(database, login.PlayerId);
        if (!link.empty()) login.LinkedAccounts.push_back({AccountPlatform::GameServices, link});
        // _playerId changes only in the answer, after the transaction, so a failed login leaves
        // the earlier player logged in.
        return [=, this] {
            _playerId = login.PlayerId;
            done(login);
        };
    });
}

void LocalCloud::GetAccountInfo(const Object* owner, const std::string& playerId, Reply<CloudAccountInfo> done,
                                ErrorReply failed) {
    done = WhileAlive(owner, done);
    Serve(owner, {"GetAccountInfo", playerId}, failed, [=, this](Database& database) {
        // Player() throws NotAuthenticated before the comparison if nobody is logged in. An id
        // other than the player's own counts as not found, even if it is in the table.
        if (playerId != Player()) throw AccountNotFound();
        return std::bind_front(done, CloudAccountInfo{playerId, LinkOf(database, playerId)});
    });
}

void LocalCloud::UpdateUserData(const Object* owner, const CloudUserData& data, Reply<> done, ErrorReply failed) {
    done = WhileAlive(owner, done);
    Serve(owner, {"UpdateUserData", data.empty() ? "" : data.begin()->first}, failed, [=, this](Database& database) {
        for (const auto& [key, value] : data) {
            database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", {Player(), key, value});
        }
        return done;
    });
}

void LocalCloud::GetUserData(const Object* owner, const std::vector<std::string>& keys, Reply<CloudUserData> done,
                             ErrorReply failed) {
    done = WhileAlive(owner, done);
    Serve(owner, {"GetUserData", keys.empty() ? "" : keys[0]}, failed, [=, this](Database& database) {
        CloudUserData data;
        for (const auto& key : keys) {
            auto rows = database.Run("SELECT value FROM user_data WHERE player = ? AND key = ?", {Player(), key});
            // A key with no stored value is left out of the result, not returned empty.
            if (!rows.empty()) data[key] = rows[0];
        }
        return std::bind_front(done, data);
    });
}

void LocalCloud::WritePlayerEvent(const Object* owner, const std::string& name, const EventParameters& body,
                                  Reply<> done, ErrorReply failed) {
    done = WhileAlive(owner, done);
    Serve(owner, {"WritePlayerEvent", name, body}, failed, [=, this](Database& database) {
        database.Run("INSERT INTO events (player, name, body) VALUES (?, ?, ?)",
                     {Player(), name, ParametersToJson(body)});
        // Keeps the newest 1000 ids across all players: when the insert gives id 1001, row 1 goes
        // and 2 to 1001 stay.
        database.Run("DELETE FROM events WHERE id <= last_insert_rowid() - 1000");
        return done;
    });
}

void LocalCloud::LinkGameServices(const Object* owner, const std::string& serverAuthCode, bool forceLink, Reply<> done,
                                  ErrorReply failed) {
    done = WhileAlive(owner, done);
    Serve(owner, {"LinkGameServices"}, failed, [=, this](Database& database) {
        // Comes first, so that a caller who is not logged in is refused before the code is
        // redeemed.
        const std::string& player = Player();
        auto account = _signIn.Redeem(serverAuthCode);
        if (!account) throw ServiceError{4, "InvalidAuthCode", 400, "The sign-in code is not valid."};
        auto others = database.Run("SELECT id FROM players WHERE game_services = ? AND id <> ?", {*account, player});
        if (!others.empty() && !forceLink) {
            throw ServiceError{5, "AccountAlreadyClaimed", 400, "That account is linked to another player."};
        }
        // Takes the account from whoever holds it before the next line sets it, since
        // game_services is UNIQUE and a forced link would otherwise break that rule.
        database.Run("UPDATE players SET game_services = NULL WHERE game_services = ?", {*account});
        database.Run("UPDATE players SET game_services = ? WHERE id = ?", {*account, player});
        return done;
    });
}

void LocalCloud::UnlinkGameServices(const Object* owner, Reply<> done, ErrorReply failed) {
    done = WhileAlive(owner, done);
    Serve(owner, {"UnlinkGameServices"}, failed, [=, this](Database& database) {
        if (LinkOf(database, Player()).empty()) throw ServiceError{6, "AccountNotLinked", 400, "No account is linked."};
        database.Run("UPDATE players SET game_services = NULL WHERE id = ?", {Player()});
        return done;
    });
}

void LocalCloud::Serve(const Object* owner, ServiceCall call, ErrorReply failed, Work work) {
    auto serve = [this, work, failed = WhileAlive(owner, failed)] {
        ServiceLine::Action answer;
        try {
            Database& database = Open();
            database.Transaction([&] { answer = work(database); });
        } catch (const ServiceError& refusal) {
            answer = std::bind_front(failed, refusal);
        } catch (const Error& error) {
            // Also replaces an answer already set if the transaction throws after the work, so
            // that success is not reported then.
            answer = std::bind_front(failed, ServiceError{7, "StorageError", 500, error.Message()});
        }
        // Outside the try, so that the game's own errors are not taken for the service's.
        answer();
    };
    _line.Request(std::move(call), serve, Refuse(owner, failed));
}

Database& LocalCloud::Open() {
    if (!_database) {
        const std::string& path = _context.Settings.CloudDatabasePath;
        // A relative path is placed in the data folder: "cloud.db" with the folder "/data" becomes
        // "/data/cloud.db".
        Database database(path.starts_with('/') ? path : _context.DataFolder + "/" + path);
        database.Transaction([&] {
            for (const char* table : TABLES) database.Run(table);
        });
        // Kept only once the tables exist; if creating them throws, _database stays empty and the
        // next request tries again.
        _database = std::move(database);
    }
    return *_database;
}

const std::string& LocalCloud::Player() const {
    if (_playerId.empty()) throw ServiceError{2, "NotAuthenticated", 401, "Not logged in."};
    return _playerId;
}

} // namespace zt
