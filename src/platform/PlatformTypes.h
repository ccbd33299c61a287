/*
 * Declares the registration call; a forward declaration is enough for the reference it takes.
 */
#pragma once

namespace zt {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

} // namespace zt
