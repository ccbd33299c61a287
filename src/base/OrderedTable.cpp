/*
 * Keeps each node in two structures at once: a doubly linked list for the order and a bucket chain
 * for lookup. Nodes are counted: the table holds those it contains, and cursors hold the one they
 * stand on. Remove unlinks a node at once, but it is deleted only when the last holder lets go.
 */
#include "base/OrderedTable.h"

#include "base/Error.h"

namespace zt {

namespace {

void Hold(OrderedTable::Node* node) {
    if (node) ++node->holders;
}

// Only a removed node can reach zero, and it held its successor, so deleting it drops that hold
// too. Looping instead of recursing keeps long chains of removed nodes from using up the stack.
void Release(OrderedTable::Node* node) {
    while (node && --node->holders == 0) delete std::exchange(node, node->next);
}

} // namespace

// Nodes are deleted through this base, so the destructor must be virtual for the derived entry's
// value to go as well.
OrderedTable::Node::~Node() = default;

OrderedTable::Cursor::Cursor(Node* node) : _node(node) { Hold(node); }
OrderedTable::Cursor::~Cursor() { Release(_node); }

OrderedTable::Cursor& OrderedTable::Cursor::operator=(const Cursor& other) {
    // Holding comes first: on self-assignment, releasing first could delete the very node being
    // kept.
    Hold(other._node);
    Release(std::exchange(_node, other._node));
    return *this;
}

OrderedTable::Node& OrderedTable::Cursor::Get() const {
    if (!_node) throw Error(ErrorKind::InvalidOperation, "There is no entry at the end of a collection");
    return *_node;
}

// A removed node keeps its next pointer. If a cursor stands on A, and A and then B are removed, it
// goes from A to B, sees that B is removed and carries on to C.
void OrderedTable::Cursor::Advance() {
    do {
        Node* next = Get().next;
        // The current node may be the only thing keeping next alive, so next is held before the
        // current one is released.
        Hold(next);
        Release(std::exchange(_node, next));
    } while (_node && _node->isRemoved);
}

OrderedTable::OrderedTable() = default;
OrderedTable::OrderedTable(OrderedTable&& other) noexcept { Swap(other); }
OrderedTable::~OrderedTable() { Clear(); }

OrderedTable& OrderedTable::operator=(OrderedTable&& other) noexcept {
    // The old nodes end up in the temporary and go with it, after this table already has its new
    // contents.
    OrderedTable(std::move(other)).Swap(*this);
    return *this;
}

void OrderedTable::Append(Node* node, size_t hash) {
    // Grows when there are as many nodes as buckets, through 7, 21, 49 and so on. The new node is
    // linked only afterwards, or the loop would file it twice.
    if (_size == _buckets.size()) {
        _buckets.assign(2 * _size + 7, nullptr);
        for (Node* old = _first; old; old = old->next) AddToBucket(old);
    }
    node->hash = hash;
    node->previous = _last;
    (_last ? _last->next : _first) = node;
    _last = node;
    AddToBucket(node);
    ++_size;
}

bool OrderedTable::Remove(Node* node) {
    // Null comes from a failed lookup, and a removed node from a cursor that still stands on it.
    if (!node || node->isRemoved) return false;
    Node** link = &_buckets[BucketIndex(node->hash)];
    while (*link != node) link = &(*link)->nextInBucket;
    *link = node->nextInBucket;
    (node->previous ? node->previous->next : _first) = node->next;
    (node->next ? node->next->previous : _last) = node->previous;
    --_size;

    // The value goes last, because its destructor may come back to this table.
    node->isRemoved = true;
    // The removed node takes a hold on its successor before losing the table's own, so a cursor on
    // it can still move on.
    Hold(node->next);
    Release(node);
    return true;
}

// Reads _first afresh each time, since a value's destructor may change the table. Cursors stay
// usable, as each node goes through Remove.
void OrderedTable::Clear() {
    while (_first) Remove(_first);
}

void OrderedTable::ThrowMissingKey() { throw Error(ErrorKind::KeyNotFound, "The given key is not in the map"); }
void OrderedTable::ThrowDuplicateKey() { throw Error(ErrorKind::Argument, "The given key is already in the map"); }

// An empty table may have no buckets, and the index would then divide by zero.
OrderedTable::Node* OrderedTable::Bucket(size_t hash) const { return _size ? _buckets[BucketIndex(hash)] : nullptr; }

// The bucket count is odd, which spreads aligned addresses as well as consecutive ids.
size_t OrderedTable::BucketIndex(size_t hash) const { return hash % _buckets.size(); }

void OrderedTable::AddToBucket(Node* node) {
    node->nextInBucket = std::exchange(_buckets[BucketIndex(node->hash)], node);
}

void OrderedTable::Swap(OrderedTable& other) {
    _buckets.swap(other._buckets);
    std::swap(_first, other._first);
    std::swap(_last, other._last);
    std::swap(_size, other._size);
}

} // namespace zt
