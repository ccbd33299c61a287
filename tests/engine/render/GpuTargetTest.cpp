#include <gtest/gtest.h>

#include "engine/render/raster/GpuTarget.h"

namespace zt {
namespace {

// A frame goes to the window only when it differs from the one the window shows.
TEST(GpuTargetTest, ShowsAFrameOnlyWhenItDiffersFromWhatTheWindowShows) {
    std::unique_ptr<GpuTarget> target = GpuTarget::InMemory(100, 100);
    ASSERT_TRUE(target);
    struct Step {
        const char* frame;
        float left;
        Color color;
        bool read = false;
        bool repaint = false;
        bool shown;
    };
    const Step steps[] = {
        {"first", 10, Color::White, false, false, true},
        {"same", 10, Color::White, false, false, false},
        {"moved", 20, Color::White, false, false, true},
        {"recoloured", 20, {1, 0, 0}, false, false, true},
        {"same again", 20, {1, 0, 0}, false, false, false},
        {"after the window lost its picture", 20, {1, 0, 0}, false, true, true},
        // Read for a screenshot and not shown, then shown once it has not changed since.
        {"read only", 30, {1, 0, 0}, true, false, false},
        {"as read", 30, {1, 0, 0}, false, false, true},
        {"as shown", 30, {1, 0, 0}, false, false, false},
    };
    for (const Step& step : steps) {
        int before = target->PresentedFrames();
        if (step.repaint) target->Repaint();
        target->BeginFrame();
        const Vec2 corners[] = {{step.left, 10}, {step.left + 30, 10}, {step.left + 30, 40}, {step.left, 40}};
        target->Draw({.corners = corners, .clip = {0, 0, 100, 100}, .paint = {step.color}});
        if (step.read) {
            EXPECT_EQ(target->ReadPixels().Row(20)[ToInt(step.left) + 5] & 0xffffff, 0xff0000u) << step.frame;
        } else {
            target->Present();
        }
        EXPECT_EQ(target->PresentedFrames() - before, step.shown ? 1 : 0) << step.frame;
    }
}

} // namespace
} // namespace zt
