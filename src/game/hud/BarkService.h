#pragma once

#include "game/core/Singleton.h"
#include "game/hud/CharacterTypes.h"

namespace zt {

// Short speech bubbles over the characters of the world, who register themselves.
class BarkService : public Singleton<BarkService> {
public:
    void SetBarkerTransform(GameObject* barkerTransform, CharacterTypes characterType);
    // None for a character who is not in the scene; such a one says nothing.
    Ref<GameObject> GetActorTransformByCharacterType(CharacterTypes characterType) const;
    void BarkString(std::string text, CharacterTypes characterType);
    void BarkConversation(std::string_view conversationTitle, CharacterTypes characterType);

private:
    Ref<GameObject> _dorozi;
    Ref<GameObject> _mayor;
    Ref<GameObject> _dudez;
};

} // namespace zt
