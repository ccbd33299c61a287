/*
 * Keeps one registered object for each speaker and hands it to the dialogue system together with
 * the text or the conversation title.
 */
#include "game/hud/BarkService.h"

#include "engine/tween/Dialogue.h"

namespace zt {

void BarkService::SetBarkerTransform(GameObject* barkerTransform, CharacterTypes characterType) {
    switch (characterType) {
    // A later registration replaces the earlier one, and a null object empties the place.
    case CharacterTypes::Dorozi: _dorozi = barkerTransform; break;
    case CharacterTypes::Dudez: _dudez = barkerTransform; break;
    case CharacterTypes::Mayor: _mayor = barkerTransform; break;
    }
}

Ref<GameObject> BarkService::GetActorTransformByCharacterType(CharacterTypes characterType) const {
    switch (characterType) {
    case CharacterTypes::Dorozi: return _dorozi;
    case CharacterTypes::Dudez: return _dudez;
    case CharacterTypes::Mayor: return _mayor;
    }
    // Reached only by a value outside the three listed speakers.
    return nullptr;
}

void BarkService::BarkString(std::string text, CharacterTypes characterType) {
    Dialogue::BarkString(std::move(text), GetActorTransformByCharacterType(characterType));
}

void BarkService::BarkConversation(std::string_view conversationTitle, CharacterTypes characterType) {
    Dialogue::BarkConversation(conversationTitle, GetActorTransformByCharacterType(characterType));
}

} // namespace zt
