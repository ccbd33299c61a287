/*
 * Tells attribute boosts from resource boosts and collects the attributes found in a list of
 * boosts.
 */
#include "game/economy/Boost.h"

#include "game/core/ZTTag.h"

namespace zt {

BoostType BoostTypeOf(BoostAttribute attribute, ZTResourceTypes target) {
    bool hasAttribute = attribute != BoostAttribute::None;
    // Equal flags mean that both targets are set or neither is: None with NA compares false with
    // false and throws.
    if (hasAttribute == (target != ZTResourceTypes::NA))
        throw Error(ErrorKind::InvalidOperation, "Boost is set to have attribute and resource as None/NA");
    return hasAttribute ? BoostType::Attribute : BoostType::TargetResource;
}

void Boost::Describe(Fields& fields) {
    FIELDS(BoostedResourceTarget, BoostAttribute, BoostOperation, BaseFloatAmount, TargetTags);
}

OrderedSet<BoostAttribute> Boost::GetBoostAttributesInBoostCollection(const std::vector<Boost>& boosts) {
    OrderedSet<zt::BoostAttribute> attributes;
    // Duplicates collapse into one, and a boost on a resource adds None to the set.
    for (const Boost& boost : boosts) attributes.insert(boost.BoostAttribute);
    return attributes;
}

} // namespace zt
