// The benchmark is linked with --wrap=SDL_RenderGeometry, which sends the engine's calls through this file.

#include "bench/Recorder.h"

#include <SDL.h>

#include <vector>

namespace {

// One draw call together with the renderer state it was made under. The vertices are a copy, since
// the caller's buffer need not outlive the call; the texture is only borrowed and must still exist
// at replay.
struct Batch {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    SDL_Rect clip;
    std::vector<SDL_Vertex> vertices;
};

bool recording = false;
// Taken from the recorded calls and not owned, so a recording with at least one batch must come
// before a replay.
SDL_Renderer* device = nullptr;
std::vector<Batch> batches;

}  // namespace

// The linker binds this name to SDL's own function.
extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;

extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int count, const int* indices, int indexCount) {
    if (recording) {
        device = renderer;
        // Indices are not kept: the replay draws the vertices in their stored order, which matches
        // calls made without indices.
        Batch& batch = batches.emplace_back(Batch{texture, {}, {}, {vertices, vertices + count}});
        SDL_GetRenderDrawBlendMode(renderer, &batch.blend);
        SDL_RenderGetClipRect(renderer, &batch.clip);
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, indexCount);
}

namespace bench {

void RecordBatches(const std::function<void()>& draw) {
    batches.clear();
    recording = true;
    draw();
    recording = false;
}

void ReplayBatches() {
    SDL_RenderClear(device);
    for (const Batch& batch : batches) {
        // A textured batch blends by its texture's mode and an untextured one by the renderer's,
        // so both are set.
        if (batch.texture) SDL_SetTextureBlendMode(batch.texture, batch.blend);
        SDL_SetRenderDrawBlendMode(device, batch.blend);
        SDL_RenderSetClipRect(device, &batch.clip);
        __real_SDL_RenderGeometry(device, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                                  nullptr, 0);
    }
    SDL_RenderPresent(device);
}

int RecordedQuads() {
    std::size_t vertices = 0;
    for (const Batch& batch : batches) vertices += batch.vertices.size();
    // A quad is two triangles of three vertices each, so 1200 vertices count as 200 quads.
    return static_cast<int>(vertices / 6);
}

}  // namespace bench
