/*
 * Wraps OrderedTable with typed entries that each hold a key and its value. Every addition goes
 * through Emplace, which looks the key up and creates a node only if there is none; erasing goes
 * through the table's Remove. Iterators carry a Cursor that holds its node, so a removed entry
 * stays readable for as long as an iterator stands on it.
 */
#pragma once

#include <initializer_list>

#include "base/OrderedTable.h"

namespace zt {

// A hash map that is walked in insertion order. A value keeps its address until it is erased, and entries may be added
// and erased during a walk.
template <class K, class V>
class OrderedMap {
    struct Entry;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = OrderedTable::Iterator<Entry, value_type>;
    using const_iterator = OrderedTable::Iterator<Entry, const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) Emplace(entry.first, entry.second);
    }
    // The copy makes nodes of its own by adding the entries in walking order, so it keeps the
    // order and shares nothing with the original.
    OrderedMap(const OrderedMap& other) {
        for (const value_type& entry : other) Emplace(entry.first, entry.second);
    }
    // Moving hands over the nodes themselves, so pointers to values stay good and the source is
    // left empty.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The copy is complete before the old entries go, so a copy that throws leaves this map as it
    // was, and assigning a map to itself works.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return {Cursor(_table.First())}; }
    // The end is an empty cursor. A walk arrives at it when a node has no next, and find gives it
    // for an absent key.
    iterator end() { return {}; }
    const_iterator begin() const { return {Cursor(_table.First())}; }
    const_iterator end() const { return {}; }
    size_t size() const { return _table.Size(); }
    bool empty() const { return size() == 0; }

    bool contains(const K& key) const { return Lookup(key) != nullptr; }
    iterator find(const K& key) { return {Cursor(Lookup(key))}; }
    const_iterator find(const K& key) const { return {Cursor(Lookup(key))}; }
    // An absent key is added with V(), so a mere read can grow the map. Use Find or GetOr to look
    // without adding.
    V& operator[](const K& key) { return Emplace(key)->value.second; }
    // Throws if the key is absent.
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    // Goes through Find, so a null there turns into the exception here.
    const V& at(const K& key) const {
        const V* value = Find(key);
        if (!value) OrderedTable::ThrowMissingKey();
        return *value;
    }
    // Null if the key is absent.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const {
        Entry* entry = Lookup(key);
        return entry ? &entry->value.second : nullptr;
    }
    // Returns a copy, and the fallback is not stored in the map.
    V GetOr(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    // Throws if the key is present.
    V& Add(const K& key, V value) {
        // Emplace would quietly keep the old value, so a present key has to be caught before it.
        if (contains(key)) OrderedTable::ThrowDuplicateKey();
        return Emplace(key, std::move(value))->value.second;
    }
    // These two leave a present key's value as it is.
    std::pair<iterator, bool> insert(value_type entry) { return emplace(entry.first, std::move(entry.second)); }
    template <class... Args>
    std::pair<iterator, bool> emplace(const K& key, Args&&... args) {
        // Emplace does not say whether it made the entry, but the size grows only if it did.
        size_t before = size();
        Entry* entry = Emplace(key, std::forward<Args>(args)...);
        return {{Cursor(entry)}, size() > before};
    }

    // Lookup gives null for an absent key, which Remove answers with false, so the result is 0 or
    // 1.
    size_t erase(const K& key) { return _table.Remove(Lookup(key)); }
    iterator erase(iterator place) {
        // The iterator still holds the removed node, so ++ can go on from it to the next live
        // entry. Passing end() throws in Get.
        _table.Remove(&place.cursor.Get());
        return ++place;
    }
    void clear() { _table.Clear(); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const value_type& entry : *this) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const value_type& entry : *this) values.push_back(entry.second);
        return values;
    }

    // The same entries, in any order.
    bool operator==(const OrderedMap& other) const {
        // Finding each entry in the other map is not enough: {a} would equal {a, b}. The size
        // check after the loop rules out extra entries there.
        for (const value_type& entry : *this) {
            const V* value = other.Find(entry.first);
            if (!value || !(*value == entry.second)) return false;
        }
        return size() == other.size();
    }

private:
    using Cursor = OrderedTable::Cursor;

    // The key is const inside value_type, since the node is filed under its hash. With no further
    // arguments the value is V(), which is 0 for numbers.
    struct Entry : OrderedTable::Node {
        template <class... Args>
        Entry(const K& key, Args&&... args) : value(key, V(std::forward<Args>(args)...)) {}
        const K& Key() const { return value.first; }

        value_type value;
    };

    Entry* Lookup(const K& key) const { return _table.Find<Entry>(key); }

    // The arguments are used only when the key is absent; a present entry comes back untouched.
    template <class... Args>
    Entry* Emplace(const K& key, Args&&... args) {
        Entry* entry = Lookup(key);
        if (!entry) {
            entry = new Entry(key, std::forward<Args>(args)...);
            _table.Append(entry, OrderedTable::Hash(key));
        }
        return entry;
    }

    OrderedTable _table;
};

} // namespace zt
