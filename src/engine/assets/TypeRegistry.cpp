/*
 * Links the names used in content and saves to C++ types, enumerations and operations.
 * Registration fills the maps, which the lookups then read, so a type must be added before
 * anything names it. Types are found by name to create them, and by type to get the name to write.
 */
#include "engine/assets/TypeRegistry.h"

#include <cxxabi.h>

#include "base/Error.h"
#include "base/Strings.h"
#include "engine/PerRun.h"

namespace zt {
namespace {

// "Space.Row, Zentara" gives "Space.Row". Without a comma, find returns npos and the whole name is
// kept.
std::string_view WithoutAssembly(std::string_view name) { return Trim(name.substr(0, name.find(','))); }

} // namespace

std::string ClassName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free. If demangling fails, the
    // pointer is null and the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "zt::", ""), "(anonymous namespace)::", "");
}

TypeRegistry& TypeRegistry::Get() { return PerRun<TypeRegistry>(); }

void TypeRegistry::AddType(const std::type_info& type, std::string name, Factory create) {
    // The name is copied here because the message and the second map still need it.
    if (!_factories.emplace(name, create).second) {
        throw Error(ErrorKind::InvalidOperation, "The type " + name + " is registered twice");
    }
    // A type added under two names can be created by either, but NameOf gives the later one.
    _names[type] = std::move(name);
}

bool TypeRegistry::Has(std::string_view name) const { return _factories.contains(WithoutAssembly(name)); }

bool TypeRegistry::IsNameOf(std::string_view name, const std::type_info& type) const {
    auto found = _names.find(type);
    return found != _names.end() && found->second == WithoutAssembly(name);
}

std::unique_ptr<Record> TypeRegistry::Create(std::string_view name) const {
    auto found = _factories.find(WithoutAssembly(name));
    if (found == _factories.end()) throw Error(ErrorKind::Format, fmt::format("unknown type \"{}\"", name));
    // Types that are abstract, not default-constructible or not records are registered with a null
    // factory: Has knows them, but they cannot be made.
    if (!found->second) throw Error(ErrorKind::Format, fmt::format("a \"{}\" cannot be made by name", name));
    return std::unique_ptr<Record>(found->second());
}

const std::string& TypeRegistry::NameOf(const std::type_info& type) const {
    auto found = _names.find(type);
    if (found == _names.end())
        throw Error(ErrorKind::InvalidOperation, "The type " + ClassName(type) + " is not registered");
    return found->second;
}

std::string TypeRegistry::SavedNameOf(const std::type_info& type) const { return NameOf(type) + "," + AssemblyName; }

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    auto found = _enums.find(name);
    return found == _enums.end() ? nullptr : found->second;
}

const TypeRegistry::OperationInfo* TypeRegistry::FindOperation(std::string_view name, Record* target) const {
    // Operations of different classes may share a name. The first one registered that accepts the
    // target wins; a null target is accepted by none, as its cast gives null.
    for (auto [entry, end] = _operations.equal_range(name); entry != end; ++entry) {
        if (entry->second.accepts(target)) return &entry->second;
    }
    return nullptr;
}

} // namespace zt
