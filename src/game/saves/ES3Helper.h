#pragma once

#include "engine/Prelude.h"
#include "engine/storage/SaveFile.h"

// The two side files. The Try and Validate forms report a damaged file instead of throwing, so that its owner can fall
// back to the backup.
namespace zt::ES3Helper {

// Neither a value nor an error means that the key is absent.
template <class T>
struct SafeLoad {
    explicit operator bool() const { return Value.has_value(); }

    std::optional<T> Value;
    std::optional<Error> Exception;
};

struct SafeCheck {
    explicit operator bool() const { return Answer; }

    bool Answer = false;
    std::optional<Error> Exception;
};

SaveFile GamePreferencesSettings();
SaveFile PurchasedItemsSettings();

template <class T>
void SaveGamePreferences(std::string_view key, const T& value) {
    GamePreferencesSettings().Save(key, value);
}

template <class T>
T LoadGamePreferences(std::string_view key) {
    return GamePreferencesSettings().Load<T>(key);
}

template <class T>
void SavePurchasedItems(std::string_view key, const T& value) {
    PurchasedItemsSettings().Save(key, value);
}

template <class T>
T LoadPurchasedItems(std::string_view key, T fallbackData) {
    return PurchasedItemsSettings().Load(key, std::move(fallbackData));
}

template <class T>
SafeLoad<T> TryLoadSafe(std::string_view key, const SaveFile& settings) {
    try {
        SaveDocument document = settings.Open();
        if (!document.Has(key)) return {};
        return {.Value = document.Get(key).As<T>()};
    } catch (...) {
        return {.Exception = Error::Current()};
    }
}

SafeCheck TryGamePreferenceKeyExists(std::string_view key);
SafeCheck TryPurchasedItemsKeyExists(std::string_view key);
// Whether both records of the items file can be read; an absent one counts as readable.
SafeCheck ValidatePurchaseItemsFile();

} // namespace zt::ES3Helper
