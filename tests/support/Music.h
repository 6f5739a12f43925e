#pragma once

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

/// Whether any looping sound can be heard.
inline bool IsMusicPlaying() {
    return std::ranges::any_of(engine::World::FindAllOfType<engine::AudioSource>(),
                               [](const auto& source) { return source->loop && source->IsPlaying(); });
}
