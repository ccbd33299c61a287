/*
 * Declares the call that registers the engine's built-in types.
 */
#pragma once

namespace zt {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

} // namespace zt
