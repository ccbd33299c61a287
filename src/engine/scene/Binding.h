#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Reader.h"

namespace zt {

using TargetTest = std::function<bool(Record*)>;

// The first object below `top` at that name or path that fits, or its first component that does.
Record* FindBelow(const GameObject& top, std::string_view path, const TargetTest& fits);
// The same, nearest first: below the holder, then below each object above it up to the root.
// "." is the holder, and ".." the holder or the nearest object above it that fits.
Record* FindSceneTarget(GameObject& holder, GameObject& root, std::string_view path, const TargetTest& fits);

// Subscribes calls of registered operations: "Target.Operation; Target.Operation(argument)".
// A target is an object's name or path, "@" and an asset's id, or "@" and a component type, which is looked for in
// the loaded scenes at the time of the call. No target means "..". Without brackets, an operation that takes an
// argument is given the event's number each time, when `numbers` has one.
void BindOperations(EventBase& event, std::string_view calls, const ReadContext& context,
                    const NumberSource& numbers = {});

} // namespace zt
