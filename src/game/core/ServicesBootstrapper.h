#pragma once

#include "game/core/Singleton.h"

namespace zt {

class LocationAsset;
struct ValidationResult;

// Starts the game: loads the catalogues and the gameplay scene, then starts fresh, loads or converts the save.
// It also turns uncaught errors into the crash prompt.
class ServicesBootstrapper : public Singleton<ServicesBootstrapper> {
public:
    void Describe(Fields& fields) override;

    // `onException` gets the error of a save that failed to load.
    Task<> StartGameCoroutine(std::function<void(const Error&)> onException);
    static bool SceneExists(std::string_view name) { return Scenes::Exists(name); }

    // Once true, no save may start.
    static bool HasCrashed();
    // True only if the event and every upload arrived.
    Task<bool> SubmitErrorReport(Error exception, std::string email);

    Event<> GameBootCompleted;
    Completion<bool> IsBootCompleted;

private:
    void Awake() override;

    Task<> LoadCatalogues();
    Task<> StartOrLoadGame(ValidationResult validation);
    Task<> LoadSave();
    void CompleteBoot();

    void OnLog(const LogEntry& entry);
    void MarkRecordedSession(const std::string& condition);
    static bool IsTopLevelNonFatal(std::string_view condition);
    void ForwardAndPrompt(const Error& exception);
    void FreezeAndShowUI(const Error& exception);

    std::string _gameplayScene;
    Ref<LocationAsset> _firstAreaSO;
    std::vector<Prefab> _newContentPrefabs;
    Prefab _crashHandlingPrompt;
    struct {
        bool IsSuccessful = false;
        std::optional<Error> Exception;
    } _loadResult;
    bool _crashed = false;
    bool _markingSession = false;
};

} // namespace zt
