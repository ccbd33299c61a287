#pragma once

#include "engine/Prelude.h"

namespace zt {

namespace DictionaryUtils {

// "{a=1,b=2}"
template <class Map>
std::string ToDebugString(const Map& dictionary) {
    std::vector<std::string> entries;
    for (const auto& entry : dictionary) entries.push_back(ToText(entry.first) + "=" + ToText(entry.second));
    return "{" + Join(entries, ",") + "}";
}

} // namespace DictionaryUtils

namespace HashSetExtensions {

// Takes the first element out; none for an empty set.
template <class T>
std::optional<T> TryPop(OrderedSet<T>& set) {
    if (set.empty()) return {};
    T item = *set.begin();
    set.erase(item);
    return item;
}

} // namespace HashSetExtensions

namespace RandomExtensions {

template <class T>
void ShuffleInPlace(std::vector<T>& list) {
    Chance().Shuffle(list);
}

template <class T>
std::vector<T> ShuffledCopy(std::vector<T> source) {
    ShuffleInPlace(source);
    return source;
}

} // namespace RandomExtensions

} // namespace zt
