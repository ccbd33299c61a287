#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/Fields.h"

namespace zt {

// The C++ name of a class, without the namespace.
std::string ClassName(const std::type_info& type);

// The types, enumerations and operations that content and saves may name.
class TypeRegistry {
public:
    struct OperationInfo {
        bool (*accepts)(Record* target);
        bool takesArgument = false;
        // Reads the argument once, and gives the call.
        std::function<std::function<void(Record&)>(const Reader& argument)> prepare;
    };

    static TypeRegistry& Get();

    // Each under its class name.
    template <class... T>
    void Add() {
        (AddType(typeid(T), ClassName(typeid(T)), FactoryOf<T>()), ...);
    }
    // Under the full name that saves carry in "__type", such as "Space.Outer+Inner".
    template <class T>
    void AddSaved(std::string fullName) {
        AddType(typeid(T), std::move(fullName), FactoryOf<T>());
    }
    template <NamedEnum E>
    void AddEnum() {
        _enums[ClassName(typeid(E))] = &EnumInfoOf<E>();
    }

    // A member that events in content may call, with one argument at most.
    template <class T, class Result, class... Args>
    void Operation(std::string name, Result (T::*method)(Args...)) {
        Operation<T, std::remove_cvref_t<Args>...>(std::move(name), std::mem_fn(method));
    }
    // The same for a function of (T&) or (T&, Argument); this is how to pick one of several overloads.
    template <class T, class... Argument, class F>
        requires(!std::is_member_function_pointer_v<F>)
    void Operation(std::string name, F call) {
        static_assert(sizeof...(Argument) <= 1);
        auto accepts = [](Record* target) { return dynamic_cast<T*>(target) != nullptr; };
        auto prepare = [call]([[maybe_unused]] const Reader& text) -> std::function<void(Record&)> {
            return [call, ... argument = Parse<Argument>(text)](Record& target) {
                call(dynamic_cast<T&>(target), argument...);
            };
        };
        _operations.emplace(std::move(name), OperationInfo{accepts, sizeof...(Argument) == 1, prepare});
    }

    // A name may end in ",Assembly", as in saves.
    bool Has(std::string_view name) const;
    bool IsNameOf(std::string_view name, const std::type_info& type) const;
    std::unique_ptr<Record> Create(std::string_view name) const;
    const std::string& NameOf(const std::type_info& type) const;
    // The name followed by ",Assembly".
    std::string SavedNameOf(const std::type_info& type) const;
    const EnumInfo* FindEnum(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name, Record* target) const;

    std::string AssemblyName = "Zentara";

private:
    using Factory = Record* (*)();

    template <class T>
    static Factory FactoryOf() {
        if constexpr (std::derived_from<T, Record> && std::is_default_constructible_v<T>) {
            return []() -> Record* { return new T(); };
        } else {
            return nullptr;
        }
    }
    template <class T>
    static T Parse(const Reader& text) {
        T value{};
        ReadValue(text, value);
        return value;
    }
    void AddType(const std::type_info& type, std::string name, Factory create);

    std::map<std::string, Factory, std::less<>> _factories;
    std::map<std::type_index, std::string> _names;
    std::map<std::string, const EnumInfo*, std::less<>> _enums;
    std::multimap<std::string, OperationInfo, std::less<>> _operations;
};

} // namespace zt
