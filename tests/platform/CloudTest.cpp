/*
 * Checks the cloud service's device logins, stored user data and account linking, including what
 * survives a restart. Each helper sends one request, runs frames until it has been answered and
 * returns the result, while Failure records the error name in _error. A result left at its default
 * therefore has to be read together with _error.
 */
#include "engine/storage/Files.h"
#include "platform/PlatformFixture.h"

namespace zt {
namespace {

class CloudTest : public PlatformFixture {
protected:
    // Each of these runs one request to its end, and leaves the name of its error in _error.
    CloudLogin Login(const std::string& device) {
        CloudLogin login;
        Services().Cloud().LoginWithDeviceId(nullptr, device, true, [&](const auto& got) { login = got; }, Failure());
        Settle();
        return login;
    }

    CloudUserData Read(const std::vector<std::string>& keys) {
        CloudUserData data;
        Services().Cloud().GetUserData(nullptr, keys, [&](const auto& got) { data = got; }, Failure());
        Settle();
        return data;
    }

    void Link(const std::string& code) {
        Services().Cloud().LinkGameServices(nullptr, code, false, {}, Failure());
        Settle();
    }

    std::string SignIn() {
        std::string code;
        // The code can be asked for only inside the reply, once the sign-in has ended; the status
        // is ignored, so a refusal shows up later, in Link.
        Services().SignIn().Authenticate(nullptr, [&](SignInStatus) {
            Services().SignIn().RequestServerSideAccess(nullptr, false, [&](const auto& got) { code = got; });
        });
        Settle();
        return code;
    }

    // Clears the last error when the request is made, so an empty _error afterwards means that no
    // error was reported.
    ErrorReply Failure() {
        _error.clear();
        return [this](const ServiceError& error) { _error = error.CodeName; };
    }

    std::string _error;
};

TEST_F(CloudTest, ADeviceFindsItsOwnDataInALaterRun) {
    Read({"slot"});
    EXPECT_EQ(_error, "NotAuthenticated");

    std::string player = Login("phone").PlayerId;
    // The explicit length of 15 keeps the zero byte, where a plain C string would end. The value
    // also holds quotes and a two-byte letter, which must come back unchanged.
    CloudUserData data{{"slot", std::string("{\"é\": '\0'); --", 15)}, {"empty", ""}};
    Services().Cloud().UpdateUserData(nullptr, data, {}, Failure());
    Settle();

    StartAgain();
    EXPECT_NE(Login("tablet").PlayerId, player);
    EXPECT_TRUE(Read({"slot"}).empty());
    EXPECT_EQ(Login("phone").PlayerId, player);
    // An empty value is kept, while a key that was never written is simply absent.
    EXPECT_EQ(Read({"slot", "empty", "missing"}), data);
}

TEST_F(CloudTest, LinkingNeedsAFreshCodeAndAnUnclaimedAccount) {
    Login("phone");
    _player->Confirms = false;
    Link(SignIn());
    EXPECT_EQ(_error, "InvalidAuthCode");

    _player->Confirms = true;
    std::string code = SignIn();
    Link(code);
    EXPECT_EQ(_error, "");
    EXPECT_EQ(Login("phone").LinkedAccounts.back().Platform, AccountPlatform::GameServices);
    // The code was used up by the link above, so it fails the second time.
    Link(code);
    EXPECT_EQ(_error, "InvalidAuthCode");

    Login("tablet");
    // The code is fresh, but the account belongs to the phone's player.
    Link(SignIn());
    EXPECT_EQ(_error, "AccountAlreadyClaimed");

    Login("phone");
    // Not settled here: the login on the next line runs the frames for both requests.
    Services().Cloud().UnlinkGameServices(nullptr, {}, Failure());
    EXPECT_EQ(Login("phone").LinkedAccounts.size(), 1u);
}

TEST_F(CloudTest, ADamagedDatabaseIsAnErrorAndIsLeftAlone) {
    std::string damaged(500, 'x');
    Services().Settings().CloudDatabasePath = DataPath("shared.db");
    Files::Replace(DataPath("shared.db"), damaged);
    Login("phone");
    EXPECT_EQ(_error, "StorageError");
    // The file must be byte for byte the same, neither repaired nor replaced.
    EXPECT_EQ(Files::Read(DataPath("shared.db")), damaged);
}

} // namespace
} // namespace zt
