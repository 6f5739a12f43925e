/*
 * Keeps sprite textures by picture, resolution step and grey look, and packs glyphs into shared
 * pages. Lookups only queue work for the device: an unknown sprite becomes a request, and a new
 * glyph is rendered at once but its pixels wait as an upload. MakeRequested then carries out both,
 * so a sprite asked for the first time has its region filled in only after that call, and must be
 * drawn again. BeginFrame is where old textures are dropped, ahead of the lookups of the new pass.
 */
#include "engine/draw/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr float kMaxSide = 4096;
// In bytes, 256 MiB. Textures used in the latest pass are kept even beyond it.
constexpr std::size_t kSpriteBudget = 256 << 20;
/// A large picture is rasterised in strips of about this many pixels, which threads share.
constexpr int kStripPixels = 120000;
constexpr int kFewestStripRows = 90;
constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 16;
/// Keeps filtering from reading the next glyph.
constexpr int kGlyphGap = 2;

}  // namespace

void TextureCache::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

const TextureCache::Region& TextureCache::ForSprite(const Sprite& sprite, int step, bool grey) {
    const auto [found, isNew] = sprites.try_emplace({&sprite.Svg(), step, grey});
    SpriteEntry& entry = found->second;
    entry.lastUsed = frame;
    if (!isNew) return entry.region;

    // The key holds the address of the picture's text, so the entry keeps the picture alive;
    // otherwise another text could come to lie at the same address.
    entry.sprite = sprite;
    const Vec2 size = sprite.Size();
    // Four steps double the resolution: a 100 by 50 picture gets 200 by 100 pixels at step 4 and
    // 50 by 25 at step -4. The cap applies to the longer side, so the proportions stay.
    const float wanted = std::min(std::exp2(static_cast<float>(step) / 4), kMaxSide / std::max(size.x, size.y));
    requests.push_back({&entry, grey, Bitmap(CeilToInt(size.x * wanted), CeilToInt(size.y * wanted))});
    return entry.region;
}

float TextureCache::Request::Scale() const {
    const Vec2 size = entry->sprite.Size();
    // The sides were rounded up separately, so their ratios may differ a little; the smaller one
    // keeps the whole picture inside.
    return std::min(static_cast<float>(bitmap.width) / size.x, static_cast<float>(bitmap.height) / size.y);
}

void TextureCache::Request::Rasterise(int top, int rows) {
    Bitmap strip = Bitmap::FromSvg(entry->sprite.Strip(Scale(), bitmap.width, top, rows), bitmap.width, rows);
    // A strip that could not be made leaves its rows of the bitmap untouched.
    if (strip.width != bitmap.width || strip.height != rows) return;
    strip.BleedColors();
    if (grey) strip.MakeGrey();
    // Strips cover separate rows, so threads can write to one bitmap without a lock.
    std::ranges::copy(strip.pixels, &bitmap.At(0, top));
}

void TextureCache::MakeRequested() {
    struct Job {
        Request* request;
        int top, rows;
    };
    // Jobs and their threads point into this vector, so it must not grow or move until the workers
    // are done.
    std::vector<Request> batch = std::exchange(requests, {});
    std::vector<Job> jobs;
    for (Request& request : batch) {
        // A bitmap 1000 wide is cut every 120 rows, so 300 rows make strips of 120, 120 and 60. At
        // 2000 wide the 60 rows are raised to 90.
        const int height = request.bitmap.height,
                  rows = std::max(kFewestStripRows, kStripPixels / request.bitmap.width);
        for (int top = 0; top < height; top += rows) jobs.push_back({&request, top, std::min(rows, height - top)});
    }
    const Bitmap::SvgFormatHold formatHold;
    std::atomic_size_t next = 0;
    const auto work = [&] {
        // The shared counter gives each job to exactly one thread, whichever is free first.
        for (std::size_t i; (i = next++) < jobs.size();) jobs[i].request->Rasterise(jobs[i].top, jobs[i].rows);
    };
    std::vector<std::future<void>> workers;
    // This thread works too, hence the 1. A single job starts no worker, nor does an unknown core
    // count, which is reported as 0.
    while (workers.size() + 1 < std::min<std::size_t>(jobs.size(), std::thread::hardware_concurrency())) {
        workers.push_back(std::async(std::launch::async, work));
    }
    work();
    // Waits for the worker and passes on any exception it threw.
    for (std::future<void>& worker : workers) worker.get();
    // Textures are made here, on the calling thread, because an SDL renderer must not be used from
    // several.
    for (const Request& request : batch) Keep(request);
    for (const GlyphUpload& upload : std::exchange(glyphUploads, {})) {
        const SDL_Rect place{upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
        SDL_UpdateTexture(upload.page, &place, upload.bitmap.pixels.data(), upload.bitmap.width * 4);
    }
}

void TextureCache::Keep(const Request& request) {
    const Bitmap& bitmap = request.bitmap;
    SpriteEntry& entry = *request.entry;
    made.push_back(entry.sprite.Name());
    entry.texture = Upload(bitmap);
    // The picture keeps its proportions, so it may stop short of the bitmap's last row or column.
    const Vec2 covered = entry.sprite.Size() * request.Scale();
    entry.region = {entry.texture.get(),
                    {0, 0, std::min(1.0f, covered.x / static_cast<float>(bitmap.width)),
                     std::min(1.0f, covered.y / static_cast<float>(bitmap.height))}};
    // BeginFrame subtracts this same number when it drops the entry, which keeps the total right.
    entry.bytes = bitmap.pixels.size() * sizeof(Bitmap::Pixel);
    spriteBytes += entry.bytes;
}

const TextureCache::Glyph& TextureCache::ForGlyph(char32_t code, FontStyle style, int pixelSize, int outline) {
    // The character takes the upper 32 bits, the size starts at bit 16, the outline at bit 1 and
    // the style has bit 0. A size must stay below 65536 and an outline below 32768, or different
    // glyphs would share a key.
    const std::uint64_t key = std::uint64_t{code} << 32 | static_cast<std::uint64_t>(pixelSize) << 16 |
                              static_cast<std::uint64_t>(outline) << 1 | static_cast<std::uint64_t>(style);
    const auto [found, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        // A glyph that gets no place on a page is stored all the same, so it is not rendered again
        // at each use.
        const Fonts::Glyph made = Fonts::Shared().Render(code, style, pixelSize, outline);
        const auto width = static_cast<float>(made.bitmap.width);
        const auto height = static_cast<float>(made.bitmap.height);
        // With a clear pixel all round, so that the edges are filtered like the rest.
        found->second = {AddToPage(made.bitmap), {made.left - 1, made.top - height - 1, width + 2, height + 2}};
    }
    return found->second;
}

void TextureCache::BeginFrame() {
    if (spriteBytes > kSpriteBudget) {
        std::erase_if(sprites, [&](const auto& entry) {
            // `frame` has not moved on yet, so this spares what the previous pass used.
            const bool stale = entry.second.lastUsed != frame;
            if (stale) spriteBytes -= entry.second.bytes;
            return stale;
        });
    }
    if (pages.size() > kMaxPages) {
        // Glyphs and waiting uploads both point to pages, so all three are emptied together.
        glyphs.clear();
        glyphUploads.clear();
        pages.clear();
    }
    ++frame;
}

TextureCache::Texture TextureCache::Upload(const Bitmap& bitmap) {
    Texture texture(
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (texture) {
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

TextureCache::Region TextureCache::AddToPage(const Bitmap& bitmap) {
    const int width = bitmap.width + 2 * kGlyphGap;
    const int height = bitmap.height + 2 * kGlyphGap;
    if (bitmap.Empty() || std::max(width, height) > kPageSide) return {};
    // Glyphs stand side by side in rows, each row as high as its tallest glyph. The row is ended
    // first, since the page check below needs the new `rowY`.
    if (rowX + width > kPageSide) {
        rowY += rowHeight;
        rowX = rowHeight = 0;
    }
    if (pages.empty() || rowY + height > kPageSide) {
        // A static texture has no defined content until it is written, so a page starts from an
        // empty bitmap. The check for no pages also resets the row after BeginFrame has dropped
        // them all.
        pages.push_back(Upload(Bitmap(kPageSide, kPageSide)));
        rowX = rowY = rowHeight = 0;
    }
    const SDL_Rect place{rowX + kGlyphGap, rowY + kGlyphGap, bitmap.width, bitmap.height};
    glyphUploads.push_back({pages.back().get(), place.x, place.y, bitmap});
    rowX += width;
    rowHeight = std::max(rowHeight, height);
    const auto share = [](int pixels) { return static_cast<float>(pixels) / kPageSide; };
    // One pixel wider on each side, to match the rectangle in ForGlyph. A glyph 20 wide in the
    // first cell lies at 2 to 22, its region at 1 to 23, and the next cell starts at 24.
    return {pages.back().get(), {share(place.x - 1), share(place.y - 1), share(place.w + 2), share(place.h + 2)}};
}

}  // namespace engine
