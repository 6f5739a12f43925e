#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

struct SDL_Window;

namespace engine {

/// Draws the scene's graphics, letterboxed, into a window or into memory. It owns every texture, so nothing else
/// touches the graphics device, and a run that draws no frame never needs a renderer at all.
class Renderer {
public:
    /// The longest side of a window or an off-screen picture that it is made for. No sprite is rasterised larger, so
    /// a larger window would only stretch them, while an off-screen picture, drawn at twice the size, soon takes
    /// gigabytes and minutes.
    static constexpr int kLongestSide = 4096;

    /// Accelerated where possible. The window must outlive the renderer. Throws std::runtime_error on failure.
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, bool vsync = true);
    /// Needs no display and no SDL_Init. Throws std::runtime_error on failure.
    static std::unique_ptr<Renderer> OffScreen(int width = 1280, int height = 720);
    ~Renderer();

    /// Draws the current scene and, for a window, presents it.
    void DrawFrame();
    /// Draws the current scene into a PNG file. False when the file cannot be written.
    bool SavePng(const std::string& path);
    /// Draws the current scene and reads it back.
    Bitmap Capture();

    /// The names of the sprites that the last frame had to rasterise, once for each size and look: none when
    /// everything it showed had been drawn or prepared before (`Ui::Prepare`).
    const std::vector<std::string>& SpritesMadeForLastFrame() const;

    /// From the coordinates of mouse events (or pixels of a saved picture) to canvas units from the bottom left.
    Vec2 WindowToCanvas(float x, float y) const;

private:
    struct Device;

    explicit Renderer(std::unique_ptr<Device> device);
    void Paint();

    std::unique_ptr<Device> device;
};

}  // namespace engine
