#include <fmt/core.h>

#include "engine/render/Renderer.h"
#include "engine/render/raster/SoftwareTarget.h"
#include "play/Command.h"

namespace zt {
namespace {

// The first pixel where two pictures of one size differ, and how many do.
std::string Differences(const Bitmap& kept, const Bitmap& whole) {
    int count = 0, firstX = 0, firstY = 0;
    for (int y = 0; y < kept.Height(); ++y) {
        for (int x = 0; x < kept.Width(); ++x) {
            if ((kept.Row(y)[x] & 0xffffff) == (whole.Row(y)[x] & 0xffffff)) continue;
            if (count++ == 0) firstX = x, firstY = y;
        }
    }
    if (count == 0) return {};
    return fmt::format(
        "{} pixels differ, the first at {},{} from the top left: {:06x} drawn over the last frame, "
        "{:06x} whole",
        count, firstX, firstY, kept.Row(firstY)[firstX] & 0xffffff, whole.Row(firstY)[firstX] & 0xffffff);
}

// From now on every EVERY-th frame is drawn as the window draws it, over the last one drawn, and compared with the same
// frame drawn whole; the first that differs fails the line that ran it. At 60 frames a second, 2 draws what a window at
// 30 shows.
void CheckRedraw(const Line& line) {
    int every = line.Has(0) ? ToInt(line.Number(0)) : 1;
    if (every < 1) throw Error("EVERY is at least 1");
    line.Game().AfterFrame = [every, frame = 0]() mutable {
        if (++frame % every != 0) return;
        RenderTarget& target = Renderer::Get().Draw(/*still=*/false);
        target.Present();
        auto* software = dynamic_cast<SoftwareTarget*>(&target);
        if (!software) throw Error("only the software renderer keeps the last frame");
        std::string differences = Differences(software->ReadPixels(), software->RedrawWhole());
        if (!differences.empty()) throw Error(fmt::format("frame {}: {}", frame, differences));
    };
}

const CommandSet COMMANDS{
    {"check-redraw [EVERY]", CheckRedraw},
};

} // namespace

} // namespace zt
