/*
 * Fills a container with one field per boost, in the order given, and returns the fields. The old
 * children go first, so an empty list just clears the container.
 */
#include "game/inventory/ui/BoostFields.h"

#include "game/core/TransformExtensions.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/Boost.h"
#include "game/hud/ui/FieldWithIcon.h"

namespace zt {

std::vector<Ref<FieldWithIcon>> ShowBoostFields(const std::vector<Boost>& boosts, const Prefab& fieldPrefab,
                                                GameObject* container, BoostFieldStyle style) {
    TransformExtensions::DestroyAllChildren(container);
    const UISettings& settings = *UIManager::Instance()->GetUISettings();
    std::vector<Ref<FieldWithIcon>> fields;
    for (const Boost& boost : boosts) {
        // Only SmallUncolored passes false. Small and Big ask for the same data and differ in the
        // icon that is taken from it below.
        const StatDisplayData data =
            settings.GetBoostDisplayData(boost, style != BoostFieldStyle::SmallUncolored, true);
        Ref<FieldWithIcon> field = fieldPrefab.Instantiate<FieldWithIcon>(container);
        field->Initialize(style == BoostFieldStyle::Big ? data.BigIcon : data.SmallIcon, data.Text);
        field->SetTooltipText(data.Description);
        fields.push_back(field);
    }
    return fields;
}

} // namespace zt
