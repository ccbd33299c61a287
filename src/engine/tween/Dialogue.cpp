/*
 * Finds a conversation's lines by its title and hands them to the speaker's speech bubble. An
 * unknown title becomes an empty list, which ends in no bubble and leaves any current speech
 * alone. A speaker gets its bubble on first speaking and reuses it afterwards, so that it has one
 * voice at a time.
 */
#include "engine/tween/Dialogue.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {
namespace {

std::vector<std::string> LinesOf(std::string_view title) {
    if (auto* conversation = dynamic_cast<Conversation*>(Assets::Find(title))) return conversation->lines;
    Log::Warning("There is no conversation \"" + std::string(title) + "\"");
    return {};
}

Ref<SpeechBubble> Say(std::vector<std::string> lines, GameObject* speaker) {
    if (!speaker || lines.empty()) return {};
    auto bubble = speaker->GetComponent<SpeechBubble>();
    if (!bubble) bubble = speaker->AddComponent<SpeechBubble>();
    bubble->Say(std::move(lines));
    return bubble;
}

} // namespace

void Conversation::Describe(Fields& fields) { FIELDS(lines); }
void DialogueTrigger::Describe(Fields& fields) { FIELDS(conversation); }

Ref<SpeechBubble> Dialogue::BarkString(std::string text, GameObject* speaker) {
    return Say({std::move(text)}, speaker);
}

Ref<SpeechBubble> Dialogue::BarkConversation(std::string_view title, GameObject* speaker) {
    std::vector<std::string> lines = LinesOf(title);
    // The choice is made only from a list that has lines, and the picked one is spoken as a speech
    // of its own.
    return lines.empty() ? nullptr : BarkString(Chance().Pick(lines), speaker);
}

Ref<SpeechBubble> Dialogue::StartConversation(std::string_view title, GameObject* speaker) {
    return Say(LinesOf(title), speaker);
}

} // namespace zt
