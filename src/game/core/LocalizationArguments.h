#pragma once

#include "engine/Prelude.h"

namespace zt {

struct LocalizationArgumentInput {
    LocalizationArgumentInput() = default;
    LocalizationArgumentInput(int index, std::string string) : IndexPlusOne(index + 1), String(std::move(string)) {}

    int Index() const { return IndexPlusOne - 1; }
    bool IsSet() const { return IndexPlusOne != 0; }

    int IndexPlusOne = 0;
    std::string String;
};

// Copies share their lists, which is what the string cache goes by.
struct MixedLocalizationArguments {
    using List = std::vector<LocalizationArgumentInput>;

    MixedLocalizationArguments() = default;
    // The entries may come in any order.
    MixedLocalizationArguments(const List& argsToResolve, const List& resolvedArgs);

    bool HasArgsToResolve() const { return ArgumentsToResolveOrdered != nullptr; }
    bool HasResolvedArgs() const { return ResolvedArgumentsOrdered != nullptr; }
    bool IsEmpty() const { return GetTotalArgsCount() == 0; }
    int GetTotalArgsCount() const;
    auto operator<=>(const MixedLocalizationArguments&) const = default;

    // Keys of the same string table.
    std::shared_ptr<const List> ArgumentsToResolveOrdered;
    // Final texts.
    std::shared_ptr<const List> ResolvedArgumentsOrdered;
};

// Keeps a caller's argument lists, so that it passes the same ones again and the string cache hits.
template <class TKey>
class CachedLocalizationArgs {
public:
    std::optional<MixedLocalizationArguments> TryGetKey(const TKey& key) const {
        auto* found = _mixedArgsDict.Find(key);
        return found ? std::optional(*found) : std::nullopt;
    }
    MixedLocalizationArguments SetValue(const TKey& key, MixedLocalizationArguments args) {
        return _mixedArgsDict[key] = std::move(args);
    }

private:
    OrderedMap<TKey, MixedLocalizationArguments> _mixedArgsDict;
};

} // namespace zt
