#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace zt {

class Object;

namespace detail {
// The generation of each slot, made with the first object: inline, since every Ref asks it on every use.
extern std::vector<uint32_t>* slotGenerations;
} // namespace detail

// Tells whether an object still exists, without keeping it alive. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    // Generations start at 1, so only an empty lifetime has 0, and it may come before any object.
    bool IsAlive() const { return _generation != 0 && (*detail::slotGenerations)[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// Anything that can be the target of a Ref, or own subscriptions and routines.
class Object {
public:
    Object();
    // A copy is another object: references to the original never follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Lifetime GetLifetime() const { return _lifetime; }

protected:
    // From here on references read as none, and subscriptions and routines are over.
    void EndLifetime();

private:
    Lifetime _lifetime;
};

[[noreturn]] void ThrowNullReference();

// A weak reference: none once its target is gone, and dereferencing none throws.
// T is an Object, or an interface that an Object implements; it may be only declared where the Ref is.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Object>) {
            _lifetime = target->GetLifetime();
        } else {
            _lifetime = dynamic_cast<const Object&>(*target).GetLifetime();
        }
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) ThrowNullReference();
        return _target;
    }

    // Which object this was made from, whether or not it still exists: for use as a key.
    const void* Address() const { return _target; }
    bool IsSameAs(const Ref& other) const { return _target == other._target && _lifetime == other._lifetime; }

    // None unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace zt
