/*
 * Turns the scene and the interface into one picture on an SDL renderer, which draws either into a
 * window or into a surface in memory. Both factories fill a Device and pass it to the private
 * constructor, where a failure is noticed and thrown. Presenting, capturing and saving all go
 * through Paint, which repeats the pass until the painter has the sprites it needs. One letterbox
 * transform serves both ways: forwards for painting, inverted for mouse positions.
 */
#include "engine/draw/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Painter.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

/// The software device does not smooth edges, so off-screen frames are drawn at twice their size and halved.
constexpr int kOffScreenScale = 2;

/// The canvas, as large as fits, in the middle of an area whose y runs downwards.
Affine Letterbox(int width, int height) {
    // At least one pixel a side keeps the scale above zero, so the transform can be inverted even
    // for a window of no size.
    const Vec2 area(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    // The smaller ratio lets the whole canvas fit. The negative y scale turns upward canvas units
    // into downward pixels, and the offset puts the canvas origin in the middle of the area.
    const float scale = std::min(area.x / CanvasWidth, area.y / CanvasHeight);
    return {{scale, 0}, {0, -scale}, area / 2};
}

[[noreturn]] void Fail() {
    throw std::runtime_error(std::string("cannot start drawing: ") + SDL_GetError());
}

}  // namespace

struct Renderer::Device {
    ~Device() {
        // The painter draws with the renderer, and a software renderer draws into the surface, so
        // each goes before what it depends on. The window stays, as it belongs to the caller.
        painter.reset();
        // Null when creation failed: the constructor throws while it already holds the device,
        // which is then destroyed.
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    Bitmap ReadBack() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        Bitmap bitmap(width, height);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4);
        for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = 255;
        // A surface exists only off screen, where 1280 by 720 is painted as 2560 by 1440 and comes
        // back here at the size asked for.
        return surface ? bitmap.Halved() : bitmap;
    }

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    std::vector<std::string> made;
};

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, bool vsync) {
    auto device = std::make_unique<Device>();
    device->window = window;
    device->renderer = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    return std::unique_ptr<Renderer>(new Renderer(std::move(device)));
}

std::unique_ptr<Renderer> Renderer::OffScreen(int width, int height) {
    auto device = std::make_unique<Device>();
    device->surface = SDL_CreateRGBSurfaceWithFormat(0, width * kOffScreenScale, height * kOffScreenScale, 32,
                                                     SDL_PIXELFORMAT_RGB888);
    // Without a surface the renderer stays null, which the constructor reports with SDL's own
    // message.
    if (device->surface) device->renderer = SDL_CreateSoftwareRenderer(device->surface);
    return std::unique_ptr<Renderer>(new Renderer(std::move(device)));
}

Renderer::Renderer(std::unique_ptr<Device> made) : device(std::move(made)) {
    SDL_RendererInfo info;
    if (!device->renderer || SDL_GetRendererInfo(device->renderer, &info) != 0) Fail();
    device->painter = std::make_unique<Painter>(device->renderer, !(info.flags & SDL_RENDERER_SOFTWARE));
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    Paint();
    SDL_RenderPresent(device->renderer);
}

bool Renderer::SavePng(const std::string& path) {
    // The surface below borrows these pixels, so the bitmap must outlive it.
    Bitmap bitmap = Capture();
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    // The 0 leaves the file open, so that the result of closing it can be checked below.
    bool saved = picture && file && IMG_SavePNG_RW(picture, file, 0) == 0;
    // The last of the picture reaches the file as it closes, and a write that fails then, as past a file size limit,
    // is told only here.
    if (file && SDL_RWclose(file) != 0) saved = false;
    SDL_FreeSurface(picture);
    return saved;
}

Bitmap Renderer::Capture() {
    Paint();
    return device->ReadBack();
}

Vec2 Renderer::WindowToCanvas(float x, float y) const {
    int width = 0, height = 0;
    if (device->window) {
        // Mouse events use window units, which can differ from the renderer's output pixels on a
        // dense display.
        SDL_GetWindowSize(device->window, &width, &height);
    } else {
        // Callers count in pixels of the halved picture, not of the surface.
        width = device->surface->w / kOffScreenScale;
        height = device->surface->h / kOffScreenScale;
    }
    return CanvasToScreen(Letterbox(width, height).Inverse().value_or(Affine()).Apply({x, y}));
}

void Renderer::Paint() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device->renderer, &width, &height);
    // Both lists are taken once, ahead of the loop, so a repeated pass paints the same ones.
    const DrawList list = DrawList::Collect();
    const DrawList prepared = DrawList::TakePrepared();
    Painter& painter = *device->painter;
    do {
        painter.BeginFrame(Letterbox(width, height));
        list.Paint(painter);
        Gui::Paint(painter);
        // Prepared drawings share the pass, so their missing sprites are made by the same EndFrame
        // as the visible ones.
        painter.SetPreparing(true);
        prepared.Paint(painter);
        painter.SetPreparing(false);
    } while (!painter.EndFrame());
    // Taken after the last pass, so it covers the sprites made in all the passes of this frame.
    device->made = painter.TakeMadeSprites();
}

const std::vector<std::string>& Renderer::SpritesMadeForLastFrame() const {
    return device->made;
}

}  // namespace engine
