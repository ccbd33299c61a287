#include "engine/render/raster/Damage.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/render/raster/Rows.h"

namespace zt {
namespace {

// More rectangles cost more to test every patch against than they save.
constexpr size_t MAX_RECTS = 32;
// Rectangles are joined down to that many once all are noted, when the two that grow least by it are known, and
// before only where there are so many more that finding those would cost more than it spares.
constexpr size_t MAX_NOTED_RECTS = 64;
// What a patch's print holds at most: a count, the corners, and the rest.
constexpr size_t MAX_CORNERS = 16;
constexpr size_t MAX_PRINT_WORDS = 1 + 2 * MAX_CORNERS + 4 + 8 + 2 + 1 + 2 + 4 + 6;
// Two rectangles become one where that adds little that did not change.
constexpr int64_t MERGE_GROWTH_PERCENT = 25;
// Smaller patches hide too little to be worth cutting changes by.
constexpr int64_t MIN_HIDER_AREA = 1024;
// Hiders are found by square cells of the screen, so many pixels wide as a power of two.
constexpr int CELL_SHIFT = 5;
// How many of the hiders just in front of one are looked at for one that holds it.
constexpr ptrdiff_t NEAR_HIDERS = 8;

// Whether a patch may paint over whatever lies behind it, as an upright rectangle that is wholly opaque.
bool MayHide(const Patch& patch, const PixelRect& footprint) {
    // Between its two ends a gradient's alpha never falls below the lower.
    bool opaque = !patch.paint.additive && patch.paint.top.a >= 1 && patch.paint.bottom.a >= 1;
    if (!opaque || footprint.Area() < MIN_HIDER_AREA) return false;
    std::span<const Vec2> at = patch.corners;
    return at.size() == 4 && ((at[0].x == at[3].x && at[1].x == at[2].x && at[0].y == at[1].y && at[2].y == at[3].y) ||
                              (at[0].x == at[1].x && at[2].x == at[3].x && at[0].y == at[3].y && at[1].y == at[2].y));
}

uint64_t HashWords(const uint32_t* words, size_t count) {
    uint64_t hash = 0xcbf29ce484222325;
    for (size_t i = 0; i < count; ++i) hash = (hash ^ words[i]) * 0x100000001b3;
    return hash;
}

} // namespace

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

bool PixelRect::Touches(const PixelRect& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
}

void Damage::Begin(PixelRect screen) {
    if (screen != _screen) _whole = true;
    _screen = screen;
    _frame.Clear();
}

PixelRect Damage::Add(const Patch& patch) {
    // Written in place and then appended at once, as a frame adds a few thousand.
    uint32_t print[MAX_PRINT_WORDS];
    uint32_t* word = print;
    auto add = [&](float value) { *word++ = std::bit_cast<uint32_t>(value); };
    auto addColor = [&](Color color) { add(color.r), add(color.g), add(color.b), add(color.a); };
    *word++ = static_cast<uint32_t>(patch.corners.size());
    for (Vec2 corner : patch.corners.first(std::min(patch.corners.size(), MAX_CORNERS))) add(corner.x), add(corner.y);
    for (float value : {patch.clip.x, patch.clip.y, patch.clip.width, patch.clip.height}) add(value);
    addColor(patch.paint.top);
    addColor(patch.paint.bottom);
    add(patch.paint.topY), add(patch.paint.bottomY);
    *word++ = patch.paint.additive | patch.smooth << 1;
    if (patch.bitmap) {
        // Bitmaps are never changed once made, but a new one may take the place of one that was dropped.
        *word++ = static_cast<uint32_t>(patch.bitmap->Serial());
        *word++ = static_cast<uint32_t>(patch.bitmap->Serial() >> 32);
        for (float value : {patch.source.x, patch.source.y, patch.source.width, patch.source.height}) add(value);
        const Affine& map = patch.toSource;
        for (float value : {map.a, map.b, map.c, map.d, map.offset.x, map.offset.y}) add(value);
    }
    auto count = static_cast<uint32_t>(word - print);
    auto first = static_cast<uint32_t>(_frame.words.size());
    _frame.words.insert(_frame.words.end(), print, word);
    PixelRect footprint = Footprint(patch);
    Print& added = _frame.prints.emplace_back(HashWords(print, count), first, count, footprint);
    if (MayHide(patch, footprint)) {
        if (!patch.bitmap) {
            added.hides = footprint;
        } else if (Edge edge{patch.bitmap, patch.toSource, patch.source}; edge.Repeats()) {
            added.edge = static_cast<int>(_frame.edges.size());
            _frame.edges.push_back(edge);
        }
    }
    return footprint;
}

bool Damage::Edge::Repeats() const {
    return Walk(toSource.a, source.x, source.width).min == Walk(toSource.a, source.x, source.width).max &&
           Walk(toSource.b, source.y, source.height).step == 0;
}

PixelRect Damage::Edge::OpaqueRows(const PixelRect& footprint) const {
    Walk v(toSource.b, source.y, source.height);
    auto column = static_cast<int>(Walk(toSource.a, source.x, source.width).min >> 16);
    PixelRect longest, run = footprint;
    for (int y = footprint.top; y <= footprint.bottom; ++y) {
        if (y < footprint.bottom) {
            v.Start(toSource.Apply({footprint.left + 0.5f, y + 0.5f}).y);
            if (Walk::IsWhole(v.Clamped()) && bitmap->Row(v.Clamped() >> 16)[column] >> 24 == 255) continue;
        }
        run.bottom = y;
        if (run.Area() > longest.Area()) longest = run;
        run.top = y + 1;
    }
    return longest.Area() >= MIN_HIDER_AREA ? longest : PixelRect{};
}

PixelRect Damage::HidesOf(size_t j, size_t i) {
    Print& print = _frame.prints[j];
    if (print.edge < 0) return print.hides;
    Edge& edge = _frame.edges[print.edge];
    if (!edge.known) {
        const Print& before = _last.prints[i];
        bool knownBefore = before.edge >= 0 && _last.edges[before.edge].known;
        print.hides = knownBefore ? before.hides : edge.OpaqueRows(print.footprint);
        edge.known = true;
    }
    return print.hides;
}

bool Damage::Frame::Same(const Print& print, const Frame& other, const Print& otherPrint) const {
    return print.hash == otherPrint.hash && print.wordCount == otherPrint.wordCount &&
           std::memcmp(words.data() + print.firstWord, other.words.data() + otherPrint.firstWord,
                       print.wordCount * sizeof(uint32_t)) == 0;
}

const std::vector<PixelRect>& Damage::End() {
    _changed.clear();
    if (_whole) {
        Note(_screen);
        _whole = false;
    } else {
        MarkChanged();
        Fit(MAX_RECTS);
    }
    std::swap(_last, _frame);
    _frame.Clear();
    return _changed;
}

void Damage::MarkChanged() {
    const std::vector<Print>& last = _last.prints;
    const std::vector<Print>& frame = _frame.prints;
    // Most of a frame is as it was: the start and the end are matched in place.
    size_t start = 0, lastEnd = last.size(), frameEnd = frame.size();
    while (start < lastEnd && start < frameEnd && _frame.Same(frame[start], _last, last[start])) ++start;
    while (lastEnd > start && frameEnd > start && _frame.Same(frame[frameEnd - 1], _last, last[lastEnd - 1])) {
        --lastEnd, --frameEnd;
    }
    if (start == lastEnd && start == frameEnd) return;

    // The rest is matched by value, earliest first, and the longest run of matches that kept their order stays.
    _byHash.clear();
    for (size_t i = start; i < lastEnd; ++i) _byHash.emplace_back(last[i].hash, static_cast<uint32_t>(i));
    std::sort(_byHash.begin(), _byHash.end());
    _used.assign(last.size(), false);
    _matched.assign(frame.size(), -1);
    for (size_t j = start; j < frameEnd; ++j) {
        auto at = std::lower_bound(_byHash.begin(), _byHash.end(), std::pair{frame[j].hash, uint32_t{0}});
        for (; at != _byHash.end() && at->first == frame[j].hash; ++at) {
            if (_used[at->second] || !_frame.Same(frame[j], _last, last[at->second])) continue;
            _used[at->second] = true;
            _matched[j] = static_cast<int>(at->second);
            break;
        }
    }
    // Patience sorting: `_tails[k]` ends the best run of k + 1 matches found so far.
    _tails.clear();
    _before.assign(frame.size(), -1);
    for (size_t j = start; j < frameEnd; ++j) {
        if (_matched[j] < 0) continue;
        auto place = std::lower_bound(_tails.begin(), _tails.end(), _matched[j],
                                      [&](int tail, int value) { return _matched[tail] < value; });
        if (place != _tails.begin()) _before[j] = *(place - 1);
        if (place == _tails.end()) {
            _tails.push_back(static_cast<int>(j));
        } else {
            *place = static_cast<int>(j);
        }
    }
    // `_used` now says which patches of the last frame stay.
    _used.assign(last.size(), false);
    _kept.assign(frame.size(), false);
    for (int j = _tails.empty() ? -1 : _tails.back(); j >= 0; j = _before[j]) {
        _kept[j] = true;
        _used[_matched[j]] = true;
    }
    // A kept patch stands in the same order among the others kept in both frames, so the hiders come in order of
    // their places in either. Those before `start` stand behind every change, and one inside another just in front
    // of it, as a card's layers are, hides nothing more.
    _hiders.clear();
    for (size_t j = frame.size(); j-- > start;) {
        bool inTail = j >= frameEnd;
        if (!inTail && !_kept[j]) continue;
        auto i = static_cast<int>(inTail ? j - frameEnd + lastEnd : _matched[j]);
        PixelRect hides = HidesOf(j, i);
        if (hides.IsEmpty()) continue;
        auto near = _hiders.end() - std::min<ptrdiff_t>(std::ssize(_hiders), NEAR_HIDERS);
        if (std::none_of(near, _hiders.end(),
                         [&](const Hider& hider) { return hider.hides.Union(hides) == hider.hides; }))
            _hiders.push_back({hides, i, static_cast<int>(j)});
    }
    std::reverse(_hiders.begin(), _hiders.end());
    _cellColumns = CellsOf(_screen).right;
    _cells.assign(size_t(_cellColumns) * CellsOf(_screen).bottom, {});
    for (const Hider& hider : _hiders) {
        PixelRect cells = CellsOf(hider.hides);
        for (int row = cells.top; row < cells.bottom; ++row) {
            for (int column = cells.left; column < cells.right; ++column) {
                Cell& cell = _cells[size_t(row) * _cellColumns + column];
                cell = {std::max(cell.last, hider.last), std::max(cell.frame, hider.frame)};
            }
        }
    }
    for (size_t i = start; i < lastEnd; ++i) {
        if (!_used[i]) NoteShown(last[i].footprint, static_cast<int>(i), true);
    }
    for (size_t j = start; j < frameEnd; ++j) {
        if (!_kept[j]) NoteShown(frame[j].footprint, static_cast<int>(j), false);
    }
}

PixelRect Damage::CellsOf(const PixelRect& rect) const {
    PixelRect shown = rect.Intersection(_screen);
    if (shown.IsEmpty()) return {};
    return {shown.left >> CELL_SHIFT, shown.top >> CELL_SHIFT, ((shown.right - 1) >> CELL_SHIFT) + 1,
            ((shown.bottom - 1) >> CELL_SHIFT) + 1};
}

void Damage::NoteShown(const PixelRect& footprint, int place, bool last) {
    // Most changes lie where no hider in front of them reaches, as their cells tell.
    PixelRect cells = CellsOf(footprint);
    bool reached = false;
    for (int row = cells.top; row < cells.bottom && !reached; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            const Cell& cell = _cells[size_t(row) * _cellColumns + column];
            reached |= (last ? cell.last : cell.frame) > place;
        }
    }
    if (!reached) return Note(footprint);
    auto inFront = std::upper_bound(_hiders.begin(), _hiders.end(), place,
                                    [&](int at, const Hider& hider) { return at < (last ? hider.last : hider.frame); });
    inFront = std::find_if(inFront, _hiders.end(),
                           [&](const Hider& hider) { return !footprint.Intersection(hider.hides).IsEmpty(); });
    if (inFront == _hiders.end()) return Note(footprint);
    _shown.assign(1, footprint);
    for (; inFront != _hiders.end() && !_shown.empty(); ++inFront) {
        for (size_t k = 0; k < _shown.size();) {
            PixelRect piece = _shown[k], hidden = piece.Intersection(inFront->hides);
            if (hidden.IsEmpty()) {
                ++k;
                continue;
            }
            // What stays of the piece: the rows above and below the hidden part, and the parts beside it.
            _shown[k] = _shown.back();
            _shown.pop_back();
            for (PixelRect part : {PixelRect{piece.left, piece.top, piece.right, hidden.top},
                                   PixelRect{piece.left, hidden.bottom, piece.right, piece.bottom},
                                   PixelRect{piece.left, hidden.top, hidden.left, hidden.bottom},
                                   PixelRect{hidden.right, hidden.top, piece.right, hidden.bottom}}) {
                if (!part.IsEmpty()) _shown.push_back(part);
            }
        }
    }
    for (const PixelRect& piece : _shown) Note(piece);
}

void Damage::Note(const PixelRect& rect) {
    PixelRect added = rect.Intersection(_screen);
    if (added.IsEmpty()) return;
    auto worthMerging = [](const PixelRect& a, const PixelRect& b) {
        return a.Touches(b) && a.Union(b).Area() * 100 <= (a.Area() + b.Area()) * (100 + MERGE_GROWTH_PERCENT);
    };
    for (size_t i = 0; i < _changed.size();) {
        if (!worthMerging(added, _changed[i])) {
            ++i;
            continue;
        }
        added = added.Union(_changed[i]);
        _changed.erase(_changed.begin() + static_cast<ptrdiff_t>(i));
        i = 0;
    }
    _changed.push_back(added);
    if (_changed.size() > MAX_NOTED_RECTS) Fit(MAX_RECTS);
}

void Damage::Fit(size_t count) {
    size_t n = _changed.size();
    if (n <= count) return;
    // What each pair would add by becoming one, worked out once and then only for each rectangle joined. The joined
    // rectangle takes the first's place, and the second's is left empty.
    auto growth = [&](size_t a, size_t b) {
        return _changed[a].Union(_changed[b]).Area() - _changed[a].Area() - _changed[b].Area();
    };
    _growths.resize(n * n);
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = a + 1; b < n; ++b) _growths[a * n + b] = growth(a, b);
    }
    for (size_t left = n; left > count; --left) {
        size_t bestA = 0, bestB = 0;
        int64_t bestGrowth = INT64_MAX;
        for (size_t a = 0; a < n; ++a) {
            if (_changed[a].IsEmpty()) continue;
            for (size_t b = a + 1; b < n; ++b) {
                if (_growths[a * n + b] < bestGrowth && !_changed[b].IsEmpty())
                    bestGrowth = _growths[a * n + b], bestA = a, bestB = b;
            }
        }
        _changed[bestA] = _changed[bestA].Union(_changed[bestB]);
        _changed[bestB] = {};
        for (size_t c = 0; c < n; ++c) {
            if (c != bestA && !_changed[c].IsEmpty())
                _growths[std::min(c, bestA) * n + std::max(c, bestA)] = growth(c, bestA);
        }
    }
    std::erase_if(_changed, [](const PixelRect& rect) { return rect.IsEmpty(); });
}

} // namespace zt
