#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw/Fonts.h"
#include "engine/draw/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The textures of one device: sprites and glyphs, each rasterised once for every size step it is drawn at.
class TextureCache {
public:
    struct Region {
        /// Null when there is nothing to draw.
        SDL_Texture* texture = nullptr;
        /// In texture coordinates, from the top left.
        Rect area{};
    };

    struct Glyph {
        Region region;
        /// In pixels from the pen, y up.
        Rect box{};
    };

    explicit TextureCache(SDL_Renderer* device) : device(device) {}

    /// `step` is the resolution: 2^(step / 4) pixels for each unit of the sprite. A region asked for the first time
    /// stays empty until `MakeRequested`.
    const Region& ForSprite(const Sprite& sprite, int step, bool grey);
    bool HasRequests() const { return !requests.empty() || !glyphUploads.empty(); }
    /// Rasterises the sprites that were missing, side by side: a new screen brings dozens at once. Uploads the new
    /// glyphs too.
    void MakeRequested();
    /// The names of the sprites rasterised since the last call, once for each size and look.
    std::vector<std::string> TakeMade() { return std::exchange(made, {}); }
    /// A glyph asked for the first time has its place at once, but its pixels only after `MakeRequested`: a
    /// texture that is written while the device still draws with it makes both wait.
    const Glyph& ForGlyph(char32_t code, FontStyle style, int pixelSize, int outline);
    /// Frees memory when over budget. Regions handed out earlier are void after this.
    void BeginFrame();

private:
    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, Destroy>;

    struct SpriteEntry {
        /// Keeps the address in the entry's key from being used again.
        Sprite sprite;
        Texture texture;
        Region region;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    struct Request {
        float Scale() const;
        /// Fills some rows of `bitmap`; several threads may do so at once.
        void Rasterise(int top, int rows);

        SpriteEntry* entry;
        bool grey;
        Bitmap bitmap;
    };

    struct GlyphUpload {
        SDL_Texture* page;
        int x, y;
        Bitmap bitmap;
    };

    void Keep(const Request& request);
    Texture Upload(const Bitmap& bitmap);
    Region AddToPage(const Bitmap& bitmap);

    SDL_Renderer* device;
    std::uint64_t frame = 0;
    std::map<std::tuple<const void*, int, bool>, SpriteEntry> sprites;
    std::vector<Request> requests;
    std::vector<std::string> made;
    std::size_t spriteBytes = 0;

    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<Texture> pages;
    std::vector<GlyphUpload> glyphUploads;
    /// The last page is filled row by row.
    int rowX = 0, rowY = 0, rowHeight = 0;
};

}  // namespace engine
