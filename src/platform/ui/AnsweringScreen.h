#pragma once

#include "engine/scene/GameObject.h"
#include "platform/PlatformScreens.h"

namespace zt {

// A screen that closes with its first answer.
template <class Answer>
class AnsweringScreen : public Component {
protected:
    void Close(const Answer& answer) {
        GetObject().Destroy();
        if (auto reply = std::exchange(_reply, nullptr)) reply(answer);
    }

    Reply<Answer> _reply;
};

} // namespace zt
