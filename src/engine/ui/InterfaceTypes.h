/*
 * Declares the function that registers the interface's component types and operations.
 */
#pragma once

namespace zt {

class TypeRegistry;

void RegisterInterfaceTypes(TypeRegistry& types);

} // namespace zt
