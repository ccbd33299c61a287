/*
 * Keeps each item in a node of an OrderedTable, which supplies both the hash lookup and the
 * insertion order. Constructors, copies and insert all go through Add, the one place where a
 * duplicate is turned away. Iterators give const items, because changing one in place would leave
 * it filed under its old hash.
 */
#pragma once

#include <initializer_list>

#include "base/OrderedTable.h"

namespace zt {

// A hash set that is walked in insertion order. Items may be added and erased during a walk.
template <class T>
class OrderedSet {
    struct Entry;

public:
    using key_type = T;
    using value_type = T;
    using iterator = OrderedTable::Iterator<Entry, const T>;
    using const_iterator = iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) : OrderedSet(items.begin(), items.end()) {}
    // A repeated item keeps its first place: 3, 1, 3 is walked as 3, 1.
    template <std::input_iterator Source>
    OrderedSet(Source first, Source last) {
        for (; first != last; ++first) Add(*first);
    }
    OrderedSet(const OrderedSet& other) {
        for (const T& item : other) Add(item);
    }
    OrderedSet(OrderedSet&&) noexcept = default;
    // Builds the whole copy before dropping the old items, so assigning a set to itself is fine.
    OrderedSet& operator=(const OrderedSet& other) { return *this = OrderedSet(other); }
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    iterator begin() const { return {Cursor(_table.First())}; }
    iterator end() const { return {}; }
    size_t size() const { return _table.Size(); }
    bool empty() const { return size() == 0; }

    bool contains(const T& item) const { return Lookup(item) != nullptr; }
    iterator find(const T& item) const { return {Cursor(Lookup(item))}; }

    // Tells whether the item is new.
    bool Add(const T& item) {
        // Checked before a node is made, so a duplicate allocates nothing and does not move to the
        // end.
        if (contains(item)) return false;
        _table.Append(new Entry(item), OrderedTable::Hash(item));
        return true;
    }
    // The iterator points at the item in the set either way, be it new or already there.
    std::pair<iterator, bool> insert(const T& item) {
        bool isNew = Add(item);
        return {find(item), isNew};
    }

    size_t erase(const T& item) { return _table.Remove(Lookup(item)); }
    iterator erase(iterator place) {
        // The cursor in place keeps the removed node, and with it the way to the next item, until
        // ++ has moved on.
        _table.Remove(&place.cursor.Get());
        return ++place;
    }
    void clear() { _table.Clear(); }

    std::vector<T> Values() const { return std::vector<T>(begin(), end()); }

    // The same items, in any order.
    bool operator==(const OrderedSet& other) const {
        // Order plays no part. Each item must be in the other set, and the equal sizes then leave
        // no room for extra ones there.
        for (const T& item : *this) {
            if (!other.contains(item)) return false;
        }
        return size() == other.size();
    }

private:
    using Cursor = OrderedTable::Cursor;

    struct Entry : OrderedTable::Node {
        explicit Entry(const T& item) : value(item) {}
        // The item is its own key; OrderedTable's Find calls this to compare.
        const T& Key() const { return value; }

        T value;
    };

    Entry* Lookup(const T& item) const { return _table.Find<Entry>(item); }

    OrderedTable _table;
};

} // namespace zt
