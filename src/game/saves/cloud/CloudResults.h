/*
 * Carries the outcome of each kind of cloud request as a plain value: one optional for the
 * payload, others for the reason of a failure. IsSuccessful looks only at the payload, so a
 * default-constructed value reads as unsuccessful with no reason given.
 */
#pragma once

#include "engine/Prelude.h"
#include "platform/Cloud.h"

// What the calls to the cloud service answer. A refusal is a result, not an exception.

namespace zt {

// Its number is part of a slot's key.
ZT_ENUM(SaveDataType, GameProgress = 0, Items = 1, Settings = 2);

// The service's answer to a request that returns nothing.
struct CloudAcknowledgement {};

struct PlayFabEventParameters {
    EventParameters Data;
};

struct UpdateUserDataResultOrFailure {
    bool IsSuccessful() const { return UpdateResult.has_value(); }

    std::optional<CloudAcknowledgement> UpdateResult;
    std::optional<ServiceError> Error;
    // UpdateUserDataAsync puts its time-out here, since in that case there is no service error to
    // report.
    std::optional<zt::Error> Exception;
};

struct GetUserDataResultOrFailure {
    bool IsSuccessful() const { return Result.has_value(); }

    std::optional<CloudUserData> Result;
    std::optional<ServiceError> Error;
};

struct CloudError {
    static CloudError Empty() { return {}; }
    // The service's error wins over the plain text; with neither set the message is empty.
    std::string ErrorMessage() const { return PlayFabError ? PlayFabError->ToString() : NonPlayFabError; }

    std::optional<ServiceError> PlayFabError;
    std::string NonPlayFabError;
};

struct CloudLoadResult {
    // Success means a non-empty text, so a slot that holds an empty string reads as unsuccessful.
    bool IsSuccessful() const { return !Result.empty(); }

    std::string Result;
    CloudError Error;
    bool TimedOut = false;
};

struct LoginResultOrFailure {
    bool IsSuccessful() const { return LoginResult.has_value(); }

    std::optional<CloudLogin> LoginResult;
    std::optional<ServiceError> LoginError;
};

struct GetAccountInfoResultOrError {
    bool IsSuccessful() const { return Result.has_value(); }
    // The exception wins over the service's refusal, and the text is empty when neither is set.
    std::string Error() const { return Exception ? Exception->ToString() : LoginError ? LoginError->ToString() : ""; }

    std::optional<CloudAccountInfo> Result;
    // Holds a refusal of the account request itself, including the one for missing consent.
    std::optional<ServiceError> LoginError;
    std::optional<zt::Error> Exception;
};

struct GPGSLinkResultOrFailure {
    bool IsSuccessful() const { return LinkResult.has_value(); }

    std::optional<CloudAcknowledgement> LinkResult;
    std::optional<ServiceError> Error;
};

struct GPGSUnlinkResultOrFailure {
    bool IsSuccessful() const { return UnlinkResult.has_value(); }

    std::optional<CloudAcknowledgement> UnlinkResult;
    std::optional<ServiceError> Error;
};

} // namespace zt
