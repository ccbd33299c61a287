#pragma once

#include <atomic>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Object.h"

namespace zt {

// What OrderedMap and OrderedSet share, compiled once: a hash index over a list of nodes in insertion order.
class OrderedTable {
public:
    struct Node {
        virtual ~Node();

        Node* previous = nullptr;
        Node* next = nullptr;
        Node* nextInBucket = nullptr;
        size_t hash = 0;
        // The table and each cursor hold a node. A removed node that is still held holds its successor in turn.
        std::atomic<int> holders = 1;
        bool isRemoved = false;
    };

    // A place in the list that stays usable whatever is removed from the table, its own node included.
    class Cursor {
    public:
        Cursor() = default;
        explicit Cursor(Node* node);
        Cursor(const Cursor& other) : Cursor(other._node) {}
        Cursor& operator=(const Cursor& other);
        ~Cursor();

        // Throws at the end of the list.
        Node& Get() const;
        void Advance();
        bool operator==(const Cursor&) const = default;

    private:
        Node* _node = nullptr;
    };

    template <class Entry, class Value>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Cursor cursor;

        Value& operator*() const { return static_cast<Entry&>(cursor.Get()).value; }
        Value* operator->() const { return &**this; }
        Iterator& operator++() {
            cursor.Advance();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            cursor.Advance();
            return before;
        }
        template <class Other>
        bool operator==(const Iterator<Entry, Other>& other) const {
            return cursor == other.cursor;
        }
    };

    OrderedTable();
    OrderedTable(OrderedTable&& other) noexcept;
    OrderedTable& operator=(OrderedTable&& other) noexcept;
    ~OrderedTable();

    size_t Size() const { return _size; }
    Node* First() const { return _first; }
    // Takes ownership of the node.
    void Append(Node* node, size_t hash);
    // Tells whether there was anything to remove.
    bool Remove(Node* node);
    void Clear();

    template <class Entry, class Key>
    Entry* Find(const Key& key) const {
        for (Node* node = Bucket(Hash(key)); node; node = node->nextInBucket) {
            if (IsSameKey(static_cast<Entry*>(node)->Key(), key)) return static_cast<Entry*>(node);
        }
        return nullptr;
    }

    template <class Key>
    static size_t Hash(const Key& key) {
        if constexpr (std::is_enum_v<Key> || std::is_integral_v<Key>) {
            return static_cast<size_t>(key);
        } else {
            return std::hash<Key>()(key);
        }
    }
    // A reference stays the same key after its target is gone.
    template <class T>
    static size_t Hash(const Ref<T>& key) {
        return reinterpret_cast<size_t>(key.Address());
    }

    [[noreturn]] static void ThrowMissingKey();
    [[noreturn]] static void ThrowDuplicateKey();

private:
    template <class Key>
    static bool IsSameKey(const Key& a, const Key& b) {
        return a == b;
    }
    template <class T>
    static bool IsSameKey(const Ref<T>& a, const Ref<T>& b) {
        return a.IsSameAs(b);
    }

    Node* Bucket(size_t hash) const;
    size_t BucketIndex(size_t hash) const;
    void AddToBucket(Node* node);
    void Swap(OrderedTable& other);

    std::vector<Node*> _buckets;
    Node* _first = nullptr;
    Node* _last = nullptr;
    size_t _size = 0;
};

} // namespace zt
