#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/SpeechBubble.h"

namespace zt {

// Lines that a character can say. Its asset id is its title.
class Conversation : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> lines;
};

// Holds the title of the conversation that its object speaks.
class DialogueTrigger : public Component {
public:
    void Describe(Fields& fields) override;

    std::string conversation;
};

// Speech over the characters of the world. New speech replaces what the speaker was saying. Without a speaker, or for
// an unknown title (which is logged), nothing is shown and the result is none.
namespace Dialogue {

Ref<SpeechBubble> BarkString(std::string text, GameObject* speaker);
// One of the conversation's lines, by chance.
Ref<SpeechBubble> BarkConversation(std::string_view title, GameObject* speaker);
// All of its lines, one after another.
Ref<SpeechBubble> StartConversation(std::string_view title, GameObject* speaker);

} // namespace Dialogue
} // namespace zt
