/*
 * Runs clip events that are written as calls, and keeps each bound call for its holder and text so
 * that it is not bound again every time.
 */
#include "engine/tween/ClipEventCalls.h"

#include <algorithm>

#include "engine/scene/Binding.h"
#include "engine/scene/GameObject.h"

namespace zt {

void ClipEventCalls::Call(GameObject& holder, const std::string& event) {
    // Other events are plain names, left to the listeners of the animator.
    if (!event.ends_with(')')) return;
    auto bound = std::ranges::find_if(
        _bound, [&](const Bound& known) { return known.holder == &holder && known.event == event; });
    // Objects may have come, gone or moved since the binding, so a changed tree binds anew.
    if (bound == _bound.end() || bound->treeVersion != GameObject::TreeVersion()) {
        GameObject* root = &holder;
        while (root->RawParent()) root = root->RawParent();
        auto calls = std::make_unique<Event<>>();
        // Done before the entry is added, so an error here leaves no entry without calls.
        BindOperations(*calls, event, {holder.Path(), true, &holder, root});
        if (bound == _bound.end()) bound = _bound.insert(bound, {&holder, event, 0, nullptr});
        bound->treeVersion = GameObject::TreeVersion();
        bound->calls = std::move(calls);
    }
    // A call may bind another event and move the entries.
    Event<>& calls = *bound->calls;
    calls.Raise();
}

} // namespace zt
