/*
 * Lists the fields of four small records for Describe; Light2D is included here because the
 * records' header only declares it ahead.
 */
#include "game/core/SharedRecords.h"

#include "engine/render/Light2D.h"
#include "game/core/RewardType.h"

namespace zt {

void Reward::Describe(Fields& fields) { FIELDS(m_rewardType, m_amount); }
void LevelToSprite::Describe(Fields& fields) { FIELDS(Level, Sprite); }
void LightSettings::Describe(Fields& fields) { FIELDS(light, MaxIntensity, MinIntensity); }
void MenuTypeToPrefab::Describe(Fields& fields) { FIELDS(MenuType, MenuPrefab); }

} // namespace zt
