#pragma once

// The whole interface, for the precompiled prelude.

// IWYU pragma: begin_exports
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/layout/Stack.h"
// IWYU pragma: end_exports
