/*
 * Declares the function that enters tween types in a registry.
 */
#pragma once

namespace zt {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);

} // namespace zt
