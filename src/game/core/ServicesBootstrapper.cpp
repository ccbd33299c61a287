/*
 * Boots the game: it validates the save, loads the catalogues and the gameplay scene, and then
 * starts a new game, loads the save, or converts and loads it. The outcome travels in _loadResult,
 * which is filled in on the way through StartOrLoadGame and read by StartGameCoroutine to complete
 * the boot, pass the error to onException or throw. Backups and periodic saving wait for a
 * successful result. Where the game must not start, a prompt without buttons is shown by a routine
 * that never ends, so none of the later steps run.
 */
#include "game/core/ServicesBootstrapper.h"

#include "engine/storage/Desktop.h"
#include "game/GameTypes.h"
#include "game/city/ConsumerAssetsManager.h"
#include "game/core/config/SupportSettings.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/core/ui/NewVersionPrompt.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/AudioManager.h"
#include "game/inventory/CraftingManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/plant/WorkersManager.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/TriviaManager.h"
#include "game/saves/BackupOffer.h"
#include "game/saves/ConversionResult.h"
#include "game/saves/SaveFileValidation.h"
#include "game/saves/SaveManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/ShopManager.h"

namespace zt {
namespace {

// The game does not start, so this never ends.
Task<> ShowLoadingError(std::string message) {
    // Copied before the prompt opens, so the player already has the raw save at hand when reading
    // how to recover it.
    Desktop::CopyToClipboard(SaveManager::Instance()->GetRawFileString());
    const SupportSettings& support = SupportSettings::Get();
    std::string text = Format(
        "This error has been logged. To try to recover your progress, {0}\n\nIf you do not wish to recover it, "
        "clearing the app's data and restarting the game should fix the issue.\n\nError: {1}",
        support.RecoveryHelp(), message);
    MessagePromptPopup::Instance()->Open("Loading Error", text, MessagePromptType::NoButtons);
    // Nobody else holds this completion, so it is never set and the boot stays here behind the
    // prompt.
    co_await Completion<>();
}

// The game does not start either: whatever it saved would drop what that version added.
Task<> ShowNewerSave(Version saved) {
    std::string text = Format(
        "Your save was made by version {0} of the game, which is newer than this one ({1}). It has not been played, "
        "and nothing will be saved over it. Please update the game to go on with your progress.",
        saved, Application::Version());
    MessagePromptPopup::Instance()->Open("Saved by a newer version", text, MessagePromptType::NoButtons);
    // The caller never gets past this wait, so neither the backups nor the periodic saving of a
    // completed boot can touch the newer save.
    co_await Completion<>();
}

} // namespace

void ServicesBootstrapper::Describe(Fields& fields) {
    FIELDS(_gameplayScene, _firstAreaSO, _newContentPrefabs, _crashHandlingPrompt);
}

void ServicesBootstrapper::Awake() {
    Singleton::Awake();
    Log::Received().Subscribe(this, &ServicesBootstrapper::OnLog);
}

Task<> ServicesBootstrapper::StartGameCoroutine(std::function<void(const Error&)> onException) {
    co_await NextFrame();
    // This result stays as first read. StartOrLoadGame validates again after restoring a backup,
    // but the check before CreateBackups still goes by this one, so a boot that found the file
    // missing makes no new backups.
    ValidationResult validation = SaveManager::Instance()->Validate();
    // Has to finish first: the assets of PurchasedItemsManager, for one, are loaded in there, and
    // the manager is initialized just below.
    co_await LoadCatalogues();
    WorkersManager::Instance()->InitializeAndLoadAssets();
    PurchasedItemsManager::Instance()->LoadAndInitializeIAPManager();
    ShopManager::Instance()->Initialize();

    co_await Scenes::Load(_gameplayScene);
    Log::Info("After loadGameplaySceneOp");
    Log::Info(Format("<color=green>[BootStrapper]</color> exist={0} | structure={1} | version={2}", validation.IsExist,
                     validation.IsRootStructureValid, validation.IsVersionUpToDate));
    co_await StartOrLoadGame(validation);

    // There are three outcomes: success completes the boot, a failed load brings its exception,
    // and a failed conversion leaves neither.
    if (_loadResult.IsSuccessful) {
        // Only now: a damaged file must not replace the one good backup.
        if (validation.IsExist && validation.IsRootStructureValid) SaveManager::Instance()->CreateBackups();
        CompleteBoot();
    } else if (_loadResult.Exception) {
        onException(*_loadResult.Exception);
    } else {
        throw Error("The save file could not be converted to this version of the game.");
    }
}

Task<> ServicesBootstrapper::LoadCatalogues() {
    // Holds one completion for each loader. The callback keeps a copy that shares its state with
    // the one in the list, so the list may grow while loaders are already running.
    std::vector<Completion<>> loaders;
    // A loader that reports failure counts as done.
    auto done = [&] { return [loader = loaders.emplace_back()](bool) { loader.SetResult(); }; };
    // All nine loaders are started before the first is awaited, so none has to wait for another to
    // finish.
    StartRoutine(InventionsManager::Instance()->LoadAssets(done()));
    StartRoutine(PurchasedItemsManager::Instance()->LoadAssets(done()));
    StartRoutine(TriviaManager::Instance()->LoadAssets(done()));
    StartRoutine(LocationsManager::Instance()->LoadAssets(done()));
    StartRoutine(ConsumerAssetsManager::Instance()->LoadAssets(done()));
    StartRoutine(MilestonesManager::Instance()->LoadAssetsAndInitialize(done()));
    StartRoutine(InventoryManager::Instance()->LoadAssetsAndInitialize(done()));
    StartRoutine(CraftingManager::Instance()->LoadAssetsAndInitialize(done()));
    StartRoutine(ZTResourcesManager::Instance()->LoadAssetsAndInitialize(done()));
    // Waiting for them in turn ends when the slowest has reported. A loader must therefore call
    // its callback on failure too, or the boot would stop here.
    for (const Completion<>& loader : loaders) co_await loader;
}

Task<> ServicesBootstrapper::StartOrLoadGame(ValidationResult validation) {
    Ref<SaveManager> saves = SaveManager::Instance();
    // Tested before all else, so that a newer save is neither offered a backup in its place nor
    // converted.
    if (SaveFileValidation::IsFromNewerGame(validation)) co_return co_await ShowNewerSave(*validation.Version);
    // A damaged file is neither played nor converted, and a missing one is no first run, while the backup is sound.
    if (SaveFileValidation::IsUnplayable(validation) && saves->IsBackupSound()) {
        if (co_await OfferBackup(!validation.IsExist) == BackupChoice::Restored) {
            // Starts over with a new validation, so the restored file passes the same checks and
            // is converted if it is of an older version.
            co_return co_await StartOrLoadGame(saves->Validate());
        }
        // The backup was not restored. A damaged file ends the boot here, while a missing one goes
        // on to a new game once the backup has been put aside.
        if (validation.IsExist) co_return co_await ShowLoadingError("<color=red>Save file corrupted</color>");
        // The new game's first backup would replace it.
        SaveManager::KeepAside(SaveManager::SaveFileType::MainSave, /*isBackup=*/true, "unused");
    }
    if (!validation.IsExist) {
        // The side files may have outlived the main one.
        AudioManager::Instance()->Load();
        co_await LocationsManager::Instance()->StartFreshLocationCoroutine(_firstAreaSO);
        // A new game has no save to load, so success is set by hand for StartGameCoroutine to go
        // on.
        _loadResult = {true};
    } else if (!validation.IsVersionUpToDate) {
        Log::Info(Format("[Bootstrapper]: Old save file Detected! Version:{0}", validation.Version));
        ConversionResult conversion = SaveManager::Instance()->ConvertAndSaveFile(validation.Version);
        // Awaited before the result is checked, so the prompt is shown after a failed conversion
        // as well.
        co_await NewVersionPrompt::Show(conversion, _newContentPrefabs);
        // Returns without setting _loadResult, which StartGameCoroutine answers by throwing its
        // conversion error.
        if (!conversion.Success) co_return;
        co_await LoadSave();
        AudioManager::Instance()->UnlockNewFreeTracks();
    } else {
        // A damaged file fails to load, and its error takes the player to the crash prompt's cloud restore.
        co_await LoadSave();
    }
}

Task<> ServicesBootstrapper::LoadSave() {
    // LoadCoroutine reports through a callback, so the result is copied into the member, where it
    // outlasts this routine. The exception goes along for onException.
    auto keepResult = [this](const SaveManager::LoadResult& result) {
        _loadResult = {result.IsSuccessful, result.Exception};
    };
    co_await SaveManager::Instance()->LoadCoroutine(SaveLocation::Local, keepResult, 0);
}

void ServicesBootstrapper::CompleteBoot() {
    UIManager::Instance()->InstantiateGlobalMenus();
    Log::Info("After AudioManager");
    // This routine runs in that scene, which goes at the end of the frame: nothing below may wait.
    Scenes::Unload(FIRST_SCENE);
    // Started only now that a game is loaded, so a boot that failed cannot write its unfinished
    // state over the save.
    SaveManager::Instance()->StartPeriodicSaving();
    // Listeners of the event are called before IsBootCompleted is set, so whoever awaits that
    // finds their work begun.
    GameBootCompleted.Raise();
    IsBootCompleted.SetResult(true);
}

} // namespace zt
