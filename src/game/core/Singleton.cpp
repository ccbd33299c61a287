/*
 * Destroys the object of a surplus singleton and reports it as an error.
 */
#include "game/core/Singleton.h"

#include "engine/assets/TypeRegistry.h"

namespace zt {

void RejectDuplicateSingleton(Component& duplicate) {
    duplicate.GetObject().Destroy();
    // The throw leaves Singleton::Awake before it assigns m_instance, so the first instance stays
    // registered.
    throw Error(Format("Instance of {0} already exists, removing {1}", ClassName(typeid(duplicate)), duplicate));
}

} // namespace zt
