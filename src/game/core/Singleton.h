#pragma once

#include "engine/Prelude.h"

namespace zt {

[[noreturn]] void RejectDuplicateSingleton(Component& duplicate);

// The base of the managers: at most one T lives in the loaded scenes. Main thread only.
template <class T>
class Singleton : public Component {
public:
    // None while no active T exists; it never creates one.
    static Ref<T> Instance() {
        if (!m_instance && !Application::IsQuitting()) m_instance = Scenes::FindComponent<T>();
        return m_instance;
    }

protected:
    // Overrides call this first.
    void Awake() override {
        if (m_instance && m_instance.Get() != this && !m_instance->GetObject().IsDoomed())
            RejectDuplicateSingleton(*this);
        m_instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> m_instance;
};

} // namespace zt
