#pragma once

#include <map>

#include "platform/Service.h"

namespace zt {

enum class AccountPlatform { Device, GameServices };

struct LinkedAccount {
    AccountPlatform Platform = AccountPlatform::Device;
    std::string PlatformUserId;
};

struct CloudLogin {
    std::string PlayerId;
    bool NewlyCreated = false;
    std::vector<LinkedAccount> LinkedAccounts;
};

struct CloudAccountInfo {
    std::string PlayerId;
    std::string GameServicesPlayerId; // empty unless linked
};

using CloudUserData = std::map<std::string, std::string>;

// The player's cloud account. Every request but the login is refused until a login has succeeded.
class ICloud {
public:
    virtual ~ICloud() = default;

    virtual void LoginWithDeviceId(const Object* owner, const std::string& deviceId, bool createAccount,
                                   Reply<CloudLogin> done, ErrorReply failed) = 0;
    virtual void GetAccountInfo(const Object* owner, const std::string& playerId, Reply<CloudAccountInfo> done,
                                ErrorReply failed) = 0;
    virtual void UpdateUserData(const Object* owner, const CloudUserData& data, Reply<> done, ErrorReply failed) = 0;
    // Keys that are not stored are absent from the answer.
    virtual void GetUserData(const Object* owner, const std::vector<std::string>& keys, Reply<CloudUserData> done,
                             ErrorReply failed) = 0;
    virtual void WritePlayerEvent(const Object* owner, const std::string& name, const EventParameters& body,
                                  Reply<> done, ErrorReply failed) = 0;
    // Only a forced link takes over an account that is linked to another player.
    virtual void LinkGameServices(const Object* owner, const std::string& serverAuthCode, bool forceLink, Reply<> done,
                                  ErrorReply failed) = 0;
    virtual void UnlinkGameServices(const Object* owner, Reply<> done, ErrorReply failed) = 0;
};

} // namespace zt
