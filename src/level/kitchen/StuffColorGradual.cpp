#include "level/kitchen/StuffColorGradual.h"

#include "engine/scene/Type.h"

void StuffColorGradual::Describe(engine::Type<StuffColorGradual>& type) {
    type.Field("fv4", &StuffColorGradual::fv4).Field("sv4", &StuffColorGradual::sv4);
}
