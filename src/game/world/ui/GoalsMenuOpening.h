#pragma once

namespace zt {

class IResourceCollector;
class SnapTreeScrollView;
class ZTResource;

// What the goals menus of the special locations do as they open and close: while one is open, the rewards of its
// resource fly to it, and on opening its tree scrolls to where the bar reaches.
struct GoalsMenuOpening {
    // The fill is negative on the lower side of a two-sided tree.
    static void Open(IResourceCollector& menu, const ZTResource& tracked, SnapTreeScrollView& scrollView, float fill,
                     bool isTwoSided);
    static void Close(IResourceCollector& menu, const ZTResource& tracked);
};

} // namespace zt
