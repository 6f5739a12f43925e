/*
 * Turns SDL surfaces and SVG text into RGBA bitmaps and reworks their pixels. A picture is
 * rasterised to a surface in the loader's own format, and `Take` then converts it and frees the
 * surface. The pixel operations work on that one layout, in place except for the halving, which
 * returns a new bitmap.
 */
#include "engine/draw/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

SDL_Surface* RasteriseSvg(std::string_view svg, int width, int height) {
    // The stream reads the caller's text in place, so it is closed before this returns.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    return surface;
}

/// The pixel format in which the SVG loader makes its surfaces, found out from a picture of one pixel.
Uint32 SvgFormat() {
    SDL_Surface* probe = RasteriseSvg(R"(<svg width="1" height="1"><rect width="1" height="1"/></svg>)", 1, 1);
    // If the probe fails, RGBA32 stands in, and freeing the null surface does nothing.
    const Uint32 format = probe ? probe->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
    SDL_FreeSurface(probe);
    return format;
}

}  // namespace

Bitmap::SvgFormatHold::SvgFormatHold() : format(SDL_AllocFormat(SvgFormat())) {}

Bitmap::SvgFormatHold::~SvgFormatHold() {
    SDL_FreeFormat(format);
}

Bitmap Bitmap::Take(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    return Take(RasteriseSvg(svg, width, height));
}

void Bitmap::BleedColors() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel& pixel = At(x, y);
            if (pixel.a != 0) continue;
            // A source needs an alpha above 0, so a pixel filled earlier in this pass, still
            // clear, does not spread its colour further. With no visible neighbour the pixel keeps
            // its own colour.
            Pixel strongest = pixel;
            for (int nearY = SDL_max(y - 1, 0); nearY <= SDL_min(y + 1, height - 1); ++nearY) {
                for (int nearX = SDL_max(x - 1, 0); nearX <= SDL_min(x + 1, width - 1); ++nearX) {
                    if (At(nearX, nearY).a > strongest.a) strongest = At(nearX, nearY);
                }
            }
            pixel = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

void Bitmap::MakeGrey() {
    for (Pixel& pixel : pixels) {
        // The weights add up to 256, so white stays 255.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256);
    }
}

Bitmap Bitmap::Halved() const {
    // An odd last column or row is dropped: 5 by 4 becomes 2 by 2.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = At(2 * x, 2 * y).*channel + At(2 * x + 1, 2 * y).*channel +
                                At(2 * x, 2 * y + 1).*channel + At(2 * x + 1, 2 * y + 1).*channel;
                // Adding 2 rounds to the nearest: 255, 0, 0 and 0 give 257 / 4 = 64.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace engine
