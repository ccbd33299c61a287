#pragma once

#include "engine/Prelude.h"

namespace zt {

class Animator;
class ParticleSystem;

// Appears with its upgrade, dances to the music's tempo, and opens the music player.
class Gramophone : public Component {
public:
    void Describe(Fields& fields) override;
    void OpenMenu();

private:
    void Start() override;
    void Update() override;
    Task<> InitializeOnceActive();

    Ref<GameObject> _visualWrapper;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _musicNotesParticles;
    bool _initialized = false;
};

} // namespace zt
