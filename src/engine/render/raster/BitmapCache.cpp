/*
 * Keeps rasterised bitmaps by key and frees them by age. Lookups try a small table of recent
 * entries before the map, and Use stamps what they return with the current frame and counts its
 * bytes. BeginFrame goes by those stamps and counts to decide what may go, then moves on to the
 * next frame number, so it has to run once between frames.
 */
#include "engine/render/raster/BitmapCache.h"

#include <algorithm>
#include <utility>

namespace zt {
namespace {

constexpr int STEADY_FRAMES = 4;
constexpr size_t ENTRY_OVERHEAD = 128;

} // namespace

size_t BitmapCache::Hash::operator()(const BitmapKey& key) const {
    size_t hash = reinterpret_cast<size_t>(key.source);
    for (int part : {static_cast<int>(key.kind), key.a, key.b, key.c}) hash = hash * 1000003 + part;
    return hash;
}

const Bitmap* BitmapCache::Find(const BitmapKey& key) {
    size_t slot = RecentSlot(Hash{}(key));
    for (size_t way : {slot, slot + 1}) {
        if (_recent[way] && _recent[way]->first == key) return &Use(_recent[way]->second);
    }
    auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    Remember(slot, *found);
    return &Use(found->second);
}

// The newest entry takes the first place of its pair and the older one moves to the second. What
// drops out is still in the map, whose entries keep their addresses when it grows.
void BitmapCache::Remember(size_t slot, Map::value_type& entry) {
    _recent[slot + 1] = _recent[slot];
    _recent[slot] = &entry;
}

const Bitmap& BitmapCache::Use(Entry& entry) {
    // exchange returns the previous stamp, so a bitmap used many times in a frame is counted once.
    if (std::exchange(entry.lastUsed, _frame) != _frame) _shownBytes += entry.bitmap.Bytes();
    return entry.bitmap;
}

const Bitmap* BitmapCache::FindLatest(BitmapKind kind, const void* source) {
    auto found = _latest.find({kind, source});
    // _latest may name a bitmap that has since been dropped; Find then returns null.
    return found == _latest.end() ? nullptr : Find(found->second);
}

bool BitmapCache::IsSteadilyWanted(const BitmapKey& key) {
    // An existing wish keeps its first frame. One first made in frame 10 and repeated in each
    // frame comes true in frame 14; a frame without it makes BeginFrame forget it.
    Wish& wish = _wishes.try_emplace(key, Wish{_frame, _frame}).first->second;
    wish.last = _frame;
    return _frame - wish.since >= STEADY_FRAMES;
}

const Bitmap& BitmapCache::Add(const BitmapKey& key, Bitmap bitmap) {
    _bytes += bitmap.Bytes() + ENTRY_OVERHEAD;
    _shownBytes += bitmap.Bytes();
    _latest[{key.kind, key.source}] = key;
    Map::value_type& entry = *_entries.emplace(key, Entry{std::move(bitmap), _frame}).first;
    Remember(RecentSlot(Hash{}(key)), entry);
    return entry.second.bitmap;
}

void BitmapCache::BeginFrame(size_t budgetBytes, size_t spareBytes) {
    std::erase_if(_wishes, [this](const auto& wish) { return wish.second.last < _frame; });
    // The count is read and reset in one go. With 30 MB shown and 10 MB spare, a budget of 64 MB
    // falls to 40 MB.
    budgetBytes = std::min(budgetBytes, std::exchange(_shownBytes, 0) + spareBytes);
    if (_bytes > budgetBytes) {
        std::vector<decltype(_entries)::iterator> unused;
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            // _frame is still the frame just ended, so whatever that frame used is kept even over
            // budget.
            if (entry->second.lastUsed < _frame) unused.push_back(entry);
        }
        std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        // Going well under the budget keeps this rare.
        for (auto entry : unused) {
            if (_bytes <= budgetBytes / 4 * 3) break;
            _bytes -= entry->second.bitmap.Bytes() + ENTRY_OVERHEAD;
            _entries.erase(entry);
        }
        std::fill(_recent.begin(), _recent.end(), nullptr);
    }
    ++_frame;
}

} // namespace zt
