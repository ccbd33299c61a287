#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zt {

// -1 if absent.
template <class Range, class Value>
int IndexOf(const Range& range, const Value& value) {
    int index = 0;
    for (const auto& item : range) {
        if (item == value) return index;
        ++index;
    }
    return -1;
}

// For texts, see Strings.h.
template <class Range, class Value>
    requires(!std::is_convertible_v<const Range&, std::string_view>)
bool Contains(const Range& range, const Value& value) {
    return IndexOf(range, value) >= 0;
}

// The first item that passes the test, or null.
template <class Range, class Test>
auto FindIf(Range& range, Test test) -> decltype(&*range.begin()) {
    for (auto& item : range) {
        if (std::invoke(test, item)) return &item;
    }
    return nullptr;
}

template <class Range, class Test>
bool AnyOf(const Range& range, Test test) {
    return FindIf(range, test) != nullptr;
}

template <class Range, class Test>
int CountIf(const Range& range, Test test) {
    int count = 0;
    for (const auto& item : range) count += std::invoke(test, item) ? 1 : 0;
    return count;
}

template <class Range, class Test>
bool AllOf(const Range& range, Test test) {
    return !AnyOf(range, [&](const auto& item) { return !std::invoke(test, item); });
}

// Removes the first item equal to the value, and tells whether there was one.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& items, const Value& value) {
    int index = IndexOf(items, value);
    if (index >= 0) items.erase(items.begin() + index);
    return index >= 0;
}

// Throws unless 0 <= index < size.
void CheckIndex(int64_t index, size_t size);

template <class Items>
decltype(auto) At(Items&& items, int64_t index) {
    CheckIndex(index, items.size());
    return items[static_cast<size_t>(index)];
}

enum class SortOrder { Ascending, Descending };

// The indices 0 to count - 1 in stable sorted order. Out of line, so that the sort is compiled only once.
std::vector<size_t> SortedIndices(size_t count, SortOrder order, const void* keys,
                                  bool (*less)(const void* keys, size_t a, size_t b));

// Items with equal keys keep their order, and NaN counts as the lowest key. Each key is computed once.
template <class T, class KeyOf>
void StableSortBy(std::vector<T>& items, KeyOf keyOf, SortOrder order = SortOrder::Ascending) {
    using Keys = std::vector<std::decay_t<std::invoke_result_t<KeyOf&, T&>>>;
    Keys keys;
    for (T& item : items) keys.push_back(std::invoke(keyOf, item));
    auto less = [](const void* erased, size_t a, size_t b) -> bool {
        const Keys& all = *static_cast<const Keys*>(erased);
        return all[a] < all[b] || (all[a] != all[a] && all[b] == all[b]);
    };
    std::vector<T> sorted;
    for (size_t index : SortedIndices(items.size(), order, &keys, less)) sorted.push_back(std::move(items[index]));
    items.swap(sorted);
}

template <class T, class KeyOf>
void StableSortByDescending(std::vector<T>& items, KeyOf keyOf) {
    StableSortBy(items, keyOf, SortOrder::Descending);
}

} // namespace zt
