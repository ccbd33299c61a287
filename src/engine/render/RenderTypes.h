/*
 * Declares the call that enters the rendering types in a registry.
 */
#pragma once

namespace zt {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

} // namespace zt
