#pragma once

#include <functional>

namespace bench {

/// Runs `draw` and keeps every batch of triangles that it hands to SDL.
void RecordBatches(const std::function<void()>& draw);
/// The least that SDL needs to show the recorded frame again: clear, the same batches, present.
void ReplayBatches();
int RecordedQuads();

}  // namespace bench
