#pragma once

#include "engine/Prelude.h"
#include "engine/storage/SaveDocument.h"

namespace zt {

class GameFeatures;
struct HistoricalStatsSavedProperties;
struct LocationsManagerSavedProperties;

// Every record of one main save file. All are read before any is handed over, so that a damaged file changes nothing.
class SavedGame {
public:
    // The state of the running game: every root key with its finished value, in the order of writing.
    static OrderedMap<std::string, StoredValue> Capture(const GameFeatures& gameFeatures);

    // Throws if a key is missing or cannot be read. A file of the current version must also be whole: every record
    // of its own type with all its members, and every balance finite; older ones keep defaults for what they lack.
    explicit SavedGame(const SaveDocument& document, bool mustBeWhole = false);
    ~SavedGame();

    // Gives each manager its record, except the locations, which take several frames to rebuild.
    void HandOver(GameFeatures& gameFeatures) const;
    std::shared_ptr<LocationsManagerSavedProperties> Locations() const;
    const HistoricalStatsSavedProperties& HistoricalStats() const;

private:
    struct Records;
    std::unique_ptr<Records> _records;
};

// A record that the game cannot do without: null is an error, as a missing key is.
template <class T>
std::shared_ptr<T> RequireRecord(const SaveDocument& document, std::string_view key) {
    auto record = document.Get(key).As<std::shared_ptr<T>>();
    if (!record) throw Error(ErrorKind::Format, Format("The saved \"{0}\" is empty", key));
    return record;
}

} // namespace zt
