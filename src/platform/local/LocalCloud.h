/*
 * Offers the cloud account service from a local database, with results handed over through
 * callbacks. One player is logged in at a time, and the requests all go through Serve, which
 * supplies the transaction and turns thrown errors into failed replies.
 */
#pragma once

#include "platform/Cloud.h"
#include "platform/local/Database.h"
#include "platform/local/LocalService.h"

namespace zt {

class LocalSignIn;

// Keeps the accounts in the SQLite file that the settings name.
class LocalCloud : public ICloud, LocalService {
public:
    LocalCloud(LocalContext& context, LocalSignIn& signIn) : LocalService(context, "cloud"), _signIn(signIn) {}

    void LoginWithDeviceId(const Object* owner, const std::string& deviceId, bool createAccount, Reply<CloudLogin> done,
                           ErrorReply failed) override;
    void GetAccountInfo(const Object* owner, const std::string& playerId, Reply<CloudAccountInfo> done,
                        ErrorReply failed) override;
    void UpdateUserData(const Object* owner, const CloudUserData& data, Reply<> done, ErrorReply failed) override;
    void GetUserData(const Object* owner, const std::vector<std::string>& keys, Reply<CloudUserData> done,
                     ErrorReply failed) override;
    void WritePlayerEvent(const Object* owner, const std::string& name, const EventParameters& body, Reply<> done,
                          ErrorReply failed) override;
    void LinkGameServices(const Object* owner, const std::string& serverAuthCode, bool forceLink, Reply<> done,
                          ErrorReply failed) override;
    void UnlinkGameServices(const Object* owner, Reply<> done, ErrorReply failed) override;

private:
    // Does the work in one transaction. It returns the action that hands over its result, or throws a ServiceError.
    using Work = std::function<ServiceLine::Action(Database&)>;
    void Serve(const Object* owner, ServiceCall call, ErrorReply failed, Work work);
    // Opens the file and creates its tables on first use, then returns the same connection.
    Database& Open();
    // Throws a ServiceError when nobody is logged in, so call it inside a Work, where Serve
    // catches it.
    const std::string& Player() const;

    // Held by reference, so the sign-in service must outlive this object; it redeems the codes for
    // LinkGameServices.
    LocalSignIn& _signIn;
    std::optional<Database> _database;
    // Empty until a login succeeds, then replaced by each later one.
    std::string _playerId;
};

} // namespace zt
