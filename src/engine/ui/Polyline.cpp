/*
 * Adds a polyline's points and thickness to the fields of a graphic.
 */
#include "engine/ui/Polyline.h"

#include "engine/assets/Fields.h"

namespace zt {

void Polyline::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("points", _points);
    fields.Add("thickness", _thickness);
}

} // namespace zt
