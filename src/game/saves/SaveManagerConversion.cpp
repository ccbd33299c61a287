// SaveManager's conversion of older saves, and the reset of the Christmas event that it shares with the running game.

#include "game/core/ZTLogger.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/ScientistManager.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/TriviaManager.h"
#include "game/progression/config/TriviaQuestion.h"
#include "game/saves/SaveManager.h"
#include "game/saves/SavedGame.h"
#include "game/saves/conversion/LegacyContent.h"
#include "game/saves/conversion/SaveConversion.h"

namespace zt {
namespace {

using LegacyContent::CHRISTMAS_LOCATION;

constexpr char NO_RAW_STRING[] = "ES3 failed to load raw string";

// Writes only if the target is missing or differs, so copying back over an untouched file costs no
// write. An Error from either file, including one from reading the target to compare it, gives
// false.
bool TryCopy(const SaveFile& from, const SaveFile& to) {
    try {
        std::string text = from.LoadRaw();
        if (!to.Exists() || to.LoadRaw() != text) to.SaveRaw(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Changes only the record passed in; the callers hand it to TriviaManager afterwards for it to
// count in the game.
void ForgetChristmasQuestions(TriviaSavedProperties& record) {
    for (const auto& question : TriviaManager::Instance()->AllQuestions) {
        if (question->Category == TriviaCategory::Christmas) record.CompletedQuestions.erase(question->UID);
    }
}

// Borrows the live managers to do the work: each record is loaded into its manager, reset there,
// and read back into the document. The managers hold the file's data afterwards instead of the
// running game's, so this belongs to a conversion and not to play.
void ResetChristmasInFile(const SaveFile& file, const LocationAsset& christmas) {
    SaveDocument document = file.Open();
    auto locations = RequireRecord<LocationsManagerSavedProperties>(document, SaveManager::LOCATION_MANAGER);
    locations->Locations.erase(CHRISTMAS_LOCATION);
    // The erased location may have been the active one, and the file must not name a location it
    // no longer holds.
    locations->ActiveLocation = LegacyContent::MAIN_LOCATION;
    document.Set(SaveManager::LOCATION_MANAGER, StoredValue::Of(locations));

    Ref<InventionsManager> registry = InventionsManager::Instance();
    registry->Load(document.Get(SaveManager::INVENTIONS).As<std::vector<std::shared_ptr<IUpgrade>>>());
    registry->PrestigeReset(&christmas, christmas.PrestigeSettings);
    document.Set(SaveManager::INVENTIONS, StoredValue::Of(registry->GetInventionsToSave()));

    Ref<ScientistManager> scientists = ScientistManager::Instance();
    scientists->Load(
        document.Get(SaveManager::SCIENTIST_MANAGER).As<std::shared_ptr<ScientistManagerSavedProperties>>());
    scientists->PrestigeReset(CHRISTMAS_LOCATION, christmas.PrestigeSettings);
    document.Set(SaveManager::SCIENTIST_MANAGER, StoredValue::Of(scientists->GetSavedProperties()));

    auto trivia = document.Get(SaveManager::TRIVIA_MANAGER).As<std::shared_ptr<TriviaSavedProperties>>();
    // A file may hold no trivia record; null is then stored and loaded as it is.
    if (trivia) ForgetChristmasQuestions(*trivia);
    document.Set(SaveManager::TRIVIA_MANAGER, StoredValue::Of(trivia));
    TriviaManager::Instance()->Load(trivia);
    // The one write to the file. An error in a step above leaves it as it was.
    file.Commit(document);
}

void ResetChristmasInPlay(const LocationAsset& christmas) {
    // Works on the managers in play and writes no file; the reset reaches the disk with the next
    // save.
    LocationsManager::Instance()->RemoveLocationData(CHRISTMAS_LOCATION);
    InventionsManager::Instance()->PrestigeReset(&christmas, christmas.PrestigeSettings);
    ScientistManager::Instance()->PrestigeReset(CHRISTMAS_LOCATION, christmas.PrestigeSettings);
    MilestonesManager::Instance()->ResetLocationMilestones(&christmas, christmas.PrestigeSettings);

    // From the record in play: the saved one would undo the trivia answered since the last save.
    auto trivia = std::make_shared<TriviaSavedProperties>(*TriviaManager::Instance()->GetSavedProperties());
    ForgetChristmasQuestions(*trivia);
    TriviaManager::Instance()->Load(trivia);
}

} // namespace

std::string SaveManager::ReadFileToConvert() const {
    std::string raw;
    try {
        // A missing file leaves the text empty and so ends in the same error as an empty one.
        // GetRawFileString takes _es3Lock, so the caller must not hold it.
        if (MainFile().Exists()) raw = GetRawFileString();
    } catch (const Error& error) {
        throw Error("Exception", NO_RAW_STRING, error);
    }
    if (raw.empty()) throw Error(NO_RAW_STRING);
    return raw;
}

bool SaveManager::MakeSaveTemp() { return TryCopy(MainFile(), SaveFile::OnDisk(CONVERSION_TEMP_FILENAME)); }

bool SaveManager::RestoreFromTemp() { return TryCopy(SaveFile::OnDisk(CONVERSION_TEMP_FILENAME), MainFile()); }

ConversionResult SaveManager::ConvertAndSaveFile(std::optional<Version> originalVersion) {
    // The members are filled in order, so the temp copy is made before the read that may throw.
    // That read stands outside the try below: a file that cannot be read throws out of this method
    // instead of giving a failed result.
    ConversionResult result{.BackupMade = MakeSaveTemp(),
                            .BackupFilename = CONVERSION_TEMP_FILENAME,
                            .LegacyRawString = ReadFileToConvert(),
                            .FromVersion = originalVersion};

    // Held in the member as well, so that a conversion step that calls
    // ResetChristmasLocation(true) edits this copy and not the main file.
    SaveFile copy = _conversionFile.emplace(SaveFile::InMemory(MAIN_SAVE_FILENAME));
    try {
        // Thrown inside the try, so a save without a version takes the common way out: logged, and
        // returned as a failed result.
        if (!originalVersion) throw Error(ErrorKind::Format, "The save file names no version");
        copy.SaveRaw(result.LegacyRawString);
        SaveConversion(*this, copy, result).RunFrom(*originalVersion);

        ValidationResult check = SaveFileValidation(*this, copy).Validate(CurrentSaveFileVersion);
        if (check.IsRootStructureValid) {
            // A result that could not be loaded must not replace the old file.
            SavedGame readable(copy.Open());
            // The main file is first written here, after the keys were checked and the copy was
            // read as a game. Errors before this line leave the old save untouched.
            MainFile().SaveRaw(copy.LoadRaw());
        }
        result.ToVersion = check.Version;
        result.Success = result.KeysValidationSuccess = check.IsRootStructureValid;
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
    }
    // Cleared after a failure too; otherwise a later ResetChristmasLocation(true) would edit a
    // stale copy instead of the main file.
    _conversionFile.reset();
    // Matters when the write of the main file itself failed. If an earlier step threw, the file
    // still equals the temp copy, so TryCopy writes nothing and this is still true.
    result.BackupRestored = !result.Success && result.BackupMade && RestoreFromTemp();
    return result;
}

void SaveManager::ResetChristmasLocation(bool isFromSaveConversion) {
    const LocationAsset& christmas = *LocationsManager::Instance()->GetLocationAssetByID(CHRISTMAS_LOCATION);
    if (isFromSaveConversion) {
        // Outside a conversion there is no copy, and the reset goes to the main file itself.
        ResetChristmasInFile(_conversionFile.value_or(MainFile()), christmas);
    } else {
        ResetChristmasInPlay(christmas);
    }
}

} // namespace zt
