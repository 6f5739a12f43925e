#pragma once

#include "engine/scene/Component.h"

/// Marks pictures that a player reads as a count or a goal, as a level's stars: the lesson's guide and bubble leave
/// everything drawn at or below it in sight, as they do words, buttons and faces.
class KeepInSight : public engine::Component {};

/// The puppets of cooks and customers name the picture of their face so: the lesson's guide keeps off it too.
inline constexpr const char* kFacePicture = "Face";
