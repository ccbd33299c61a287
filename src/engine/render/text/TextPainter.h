#pragma once

#include "engine/render/text/TextLayout.h"

namespace zt {

class RenderTarget;

// Draws a layout's characters with their shadows and outlines, but not its inline pictures.
void PaintGlyphs(RenderTarget& target, const Rect& clip, const TextLayout& text, const Affine& toPixels, Color color);

} // namespace zt
