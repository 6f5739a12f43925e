#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Binder;
class Json;

/// Distances inwards from the four sides of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A vector picture, as a cheap handle that may be empty. Loading reads only the file; pixels are made when it is
/// drawn, at the size it is drawn. An empty sprite has no name and no size.
class Sprite {
public:
    Sprite() = default;

    /// By resource path, such as "LoadSprite/ui/coin1". Empty when there is no such picture.
    static Sprite Load(std::string_view path);
    /// By its bare name, from whichever set under "LoadSprite" holds it. Empty when none does.
    static Sprite Named(std::string_view name);
    /// Empty when the root element has no width and height.
    static Sprite FromSvg(std::string name, std::string svg);
    /// Forgets the loaded sprites that nothing else holds.
    static void ReleaseUnused();

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Get().name; }
    /// The native size in canvas units.
    Vec2 Size() const { return Get().size; }
    /// The nine-slice border; all 0 for a plain picture.
    const Edges& Border() const { return Get().border; }
    bool IsSliced() const;
    /// The same text, at the same address, for every handle of one picture.
    const std::string& Svg() const { return Get().svg; }

    /// An SVG of its own that shows `rows` pixel rows of the picture, drawn `scale` times its size, from row `top`
    /// down.
    std::string Strip(float scale, int width, int top, int rows) const;

private:
    struct Data {
        std::string name;
        std::string svg;
        Vec2 size{0, 0};
        Edges border;
    };

    const Data& Get() const;

    std::shared_ptr<const Data> data;
};

/// [left, top, right, bottom], or one number for all.
void ReadValue(Edges& value, const Json& json, const Binder& binder);
/// A bare name or a resource path; null or "" for none. An unknown one is noted as missing.
void ReadValue(Sprite& value, const Json& json, const Binder& binder);

}  // namespace engine
