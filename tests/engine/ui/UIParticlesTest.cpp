/*
 * Runs a burst of particles towards an attractor and looks for their colour in the drawn picture.
 */
#include "engine/render/Renderer.h"
#include "engine/render/raster/RenderTarget.h"
#include "engine/ui/UIParticles.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using UIParticlesTest = EngineTest;

TEST_F(UIParticlesTest, ABurstFliesToItsAttractorEvenIfThatGoesMeanwhile) {
    auto canvas = InstantiateText(R"(<Canvas>
        <Object name="Purse" size="100" pos="300 800"/>
        <UIParticles size="0" pos="-200 -500" burst="5" loop="false" variation="0" fade="0" color="#f00" attractor="Purse"/>
    </Canvas>)");
    // The purse's middle, 840 by 1760 on the canvas, is column 420 and row 80 from the top at half
    // size. The mask ignores the highest byte.
    auto redAtPurse = [] { return (Renderer::Get().Draw(true).ReadPixels().Row(80)[420] & 0xffffff) == 0xff0000; };
    RunSeconds(0.5);
    EXPECT_FALSE(redAtPurse());
    // Removed while the particles are in flight; they must still arrive where it was.
    canvas->Find("Purse")->Destroy();
    RunSeconds(0.4);
    EXPECT_TRUE(RunUntil(redAtPurse, 0.2));
}

} // namespace
} // namespace zt
