#pragma once

#include "base/Enum.h"

namespace zt {

// The two pages of the add-consumer menu.
ZT_ENUM(WidgetMode, AddConsumer, ManageZone);

struct ConsumerWidgetOpenRequesArgs {
    zt::WidgetMode WidgetMode = zt::WidgetMode::AddConsumer;
    int ZoneID = -1;
};

} // namespace zt
