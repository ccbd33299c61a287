/*
 * Waits a limited time for the cloud login, then shows the player's id in a label.
 */
#include "game/saves/ui/PlayerIDField.h"

#include "game/saves/cloud/CloudManager.h"
#include "game/saves/cloud/CloudRequest.h"

namespace zt {

void PlayerIDField::Describe(Fields& fields) { FIELDS(_label, _includePrefix); }

Task<> PlayerIDField::ShowPlayerID() {
    Ref<CloudManager> cloud = CloudManager::Instance();
    _label->SetText("Fetching Player ID from cloud…");
    co_await cloud->LoginTask.OrTimeout(CloudRequest::TIMEOUT_SECONDS);
    // The wait ends either way, so only this test tells a finished login from a timeout.
    if (!cloud->LoginTask.IsDone()) {
        _label->SetText("Could not fetch Player ID (timeout)");
        co_return;
    }
    std::string id = co_await cloud->GetUserIDAsync();
    _label->SetText(_includePrefix ? "Player ID: " + id : id);
}

} // namespace zt
