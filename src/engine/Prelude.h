#pragma once

// What nearly every game file needs. It is precompiled, so including it costs nothing.

// IWYU pragma: begin_exports
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Algorithms.h"
#include "base/BigDouble.h"
#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Error.h"
#include "base/Event.h"
#include "base/Format.h"
#include "base/Math.h"
#include "base/OrderedMap.h"
#include "base/OrderedSet.h"
#include "base/Strings.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/async/Completion.h"
#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
// IWYU pragma: end_exports
