#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct SDL_PixelFormat;
struct SDL_Surface;

namespace engine {

/// Pixels in memory, in rows from the top, with straight (not premultiplied) alpha.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 255, g = 255, b = 255, a = 0;
    };

    /// While one lives, the pixel format of the surfaces that `FromSvg` makes stays allocated. SDL shares one format
    /// object among all surfaces of a format, and makes, counts and frees it under a spin lock of its own that a thread
    /// sanitizer cannot see. Held by the thread that starts the rasterising threads, the object is made before they
    /// start and freed after they end, so that none of them makes or frees it.
    class SvgFormatHold {
    public:
        SvgFormatHold();
        ~SvgFormatHold();
        SvgFormatHold(const SvgFormatHold&) = delete;
        SvgFormatHold& operator=(const SvgFormatHold&) = delete;

    private:
        SDL_PixelFormat* format;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width * height)) {}

    /// Copies and frees the surface; null gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);
    /// The picture scaled to fit the given size. Empty when the text is no SVG.
    static Bitmap FromSvg(std::string_view svg, int width, int height);

    bool Empty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    /// Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void BleedColors();
    void MakeGrey();
    /// Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
