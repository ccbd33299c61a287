#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"

namespace zt {

class GameObject;

// Runs the registered operations that a clip's event is written as, such as "Menu.Close()". Finding their targets
// searches the scene, and a fast wheel reaches its event every frame, so what an event found is kept until the tree
// changes.
class ClipEventCalls {
public:
    void Call(GameObject& holder, const std::string& event);

private:
    struct Bound {
        const GameObject* holder;
        std::string event;
        uint64_t treeVersion;
        // Apart, so that a call that binds another event leaves the one being raised in place.
        std::unique_ptr<Event<>> calls;
    };

    std::vector<Bound> _bound;
};

} // namespace zt
