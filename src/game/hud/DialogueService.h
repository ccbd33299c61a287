#pragma once

#include "game/core/Singleton.h"

namespace zt {

class Character;
class CharacterDialogueBox;

// Says a line in the dialogue box. Lines asked for during the start-up wait for its end.
class DialogueService : public Singleton<DialogueService> {
public:
    void Describe(Fields& fields) override;

    // Without a character the default one speaks; without a duration, a line lasts a second for every 8 characters.
    void ShowDialogue(int locationID, Character* character, std::string text, std::optional<int> secondsDuration = {});
    // In the default character's voice. It goes ahead whether or not the answer is awaited, and never fails.
    Completion<bool> TryShowBasicMessage(std::string text);
    bool IsShowing() const;
    // Closes the box at once if it still shows this line, or takes it back while it waits: for a line that is no longer
    // true.
    void HideDialogue(std::string_view text);
    const Character* DefaultCharacter() const { return _defaultCharacter; }
    // None until the game has booted.
    const CharacterDialogueBox* Box() const { return _dialogueBox; }

private:
    void Start() override;
    Task<> CreateBox();
    Task<> ShowWhenReady(int locationID, Ref<Character> character, std::string text,
                         std::optional<int> secondsDuration);
    Task<> ShowBasicMessage(std::string text, Completion<bool> answer);

    Prefab _dialoguePrefab;
    Ref<Character> _defaultCharacter;
    Ref<CharacterDialogueBox> _dialogueBox;
    Completion<bool> _dialogueInitialized;
};

} // namespace zt
