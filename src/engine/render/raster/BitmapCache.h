#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/raster/Bitmap.h"

namespace zt {

enum class BitmapKind { Picture, Silhouette, Greyscale, Glyph, Corners, Glow };

struct BitmapKey {
    BitmapKind kind = BitmapKind::Picture;
    const void* source = nullptr;
    int a = 0, b = 0, c = 0;

    bool operator==(const BitmapKey&) const = default;
};

// Everything that has been rasterised. A bitmap stays valid until the next frame begins.
class BitmapCache {
public:
    const Bitmap* Find(const BitmapKey& key);
    template <class Make>
    const Bitmap& Get(const BitmapKey& key, Make make) {
        const Bitmap* found = Find(key);
        return found ? *found : Add(key, make());
    }
    // The bitmap last made of that kind and source, whatever its size.
    const Bitmap* FindLatest(BitmapKind kind, const void* source);
    // Notes a wish for a missing bitmap; true once the wish has lasted a few frames, as no passing size does.
    bool IsSteadilyWanted(const BitmapKey& key);

    // Drops the bitmaps longest unused until the rest fit the budget, but none that the last frame showed. The budget
    // is at most what the last frame showed and the spare bytes, so that pictures left behind, such as a splash
    // screen's or the passing sizes of a boot's animations, go soon after.
    void BeginFrame(size_t budgetBytes, size_t spareBytes);
    void Clear() { *this = {}; }
    size_t Bytes() const { return _bytes; }

private:
    struct Hash {
        size_t operator()(const BitmapKey& key) const;
    };
    struct Entry {
        Bitmap bitmap;
        int64_t lastUsed;
    };
    struct Wish {
        int64_t since;
        int64_t last;
    };

    using Map = std::unordered_map<BitmapKey, Entry, Hash>;
    // The entries last found, two for each slot of hashes, since a frame mostly asks for what the last one did and
    // the map's own lookups took more of a frame at rest than drawing the small pictures they found.
    static constexpr int RECENT_BITS = 12;

    const Bitmap& Add(const BitmapKey& key, Bitmap bitmap);
    const Bitmap& Use(Entry& entry);
    static size_t RecentSlot(size_t hash) { return (hash * 0x9e3779b97f4a7c15) >> (64 - RECENT_BITS) & ~size_t{1}; }
    void Remember(size_t slot, Map::value_type& entry);

    Map _entries;
    // Emptied whenever an entry goes.
    std::vector<Map::value_type*> _recent = std::vector<Map::value_type*>(size_t{1} << RECENT_BITS);
    std::unordered_map<BitmapKey, BitmapKey, Hash> _latest;
    std::unordered_map<BitmapKey, Wish, Hash> _wishes;
    size_t _bytes = 0;
    // Of the bitmaps that this frame has used so far.
    size_t _shownBytes = 0;
    int64_t _frame = 0;
};

} // namespace zt
