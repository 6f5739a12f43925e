#pragma once

#include <memory>

#include "engine/audio/Voice.h"

namespace engine {

/// Opens the system's sound output; null when there is none.
std::shared_ptr<AudioDevice> OpenMixerDevice();

}  // namespace engine
