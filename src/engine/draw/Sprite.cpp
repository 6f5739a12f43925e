/*
 * Loads SVG pictures as shared, unchanging records and cuts them into smaller SVG documents that
 * can be rasterised apart. A bare name is first resolved to a path and then takes the same cached
 * route as a load by path, so both give handles to the same record. Size, nine-slice border and
 * view box come from a small scan of the root element instead of an XML parser.
 */
#include "engine/draw/Sprite.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Resources.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// Loaded pictures are keyed by full path; the index from bare names to paths is filled at the
// first lookup by name.
struct Library {
    std::map<std::string, Sprite, std::less<>> loaded;
    std::map<std::string, std::string, std::less<>> pathByName;
};

std::string LastSegment(std::string_view path) {
    // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the whole path is
    // returned.
    return std::string(path.substr(path.rfind('/') + 1));
}

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) return {};
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const std::string key = std::string(attribute) + '=';
    // The name must follow white space, so a search for "width" passes over "stroke-width". The
    // root text starts with '<', so there is a character before any match.
    std::size_t at = root.find(key);
    while (at != root.npos && !std::isspace(static_cast<unsigned char>(root[at - 1]))) at = root.find(key, at + 1);
    if (at == root.npos || at + key.size() >= root.size()) return {};

    std::vector<float> numbers;
    const char* end = root.data() + root.size();
    // `next` stands on the opening quote or on the blank before a number, and parsing starts one
    // past it. "0 0 24 24" gives four numbers; "32px" gives 32 and stops at the unit. A comma or a
    // second blank ends the list.
    for (const char* next = root.data() + at + key.size(); next < end;) {
        float number = 0;
        const auto [stop, error] = std::from_chars(next + 1, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        if (stop == end || *stop != ' ') break;
        next = stop;
    }
    return numbers;
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    auto& loaded = Slot<Library>().loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    std::optional<std::string> svg = Resources::ReadText(path, "svg");
    // A failed read is not remembered, so the next call tries the file again.
    if (!svg) return {};
    return loaded[std::string(path)] = FromSvg(LastSegment(path), std::move(*svg));
}

Sprite Sprite::Named(std::string_view name) {
    auto& paths = Slot<Library>().pathByName;
    if (paths.empty()) {
        // When two folders hold the same bare name, emplace keeps the path listed first.
        for (const std::string& path : Resources::ListTree("LoadSprite", "svg")) paths.emplace(LastSegment(path), path);
    }
    const auto found = paths.find(name);
    return found == paths.end() ? Sprite() : Load(found->second);
}

Sprite Sprite::FromSvg(std::string name, std::string svg) {
    const std::vector<float> width = RootNumbers(svg, "width");
    const std::vector<float> height = RootNumbers(svg, "height");
    // Later steps divide by both sides, so a picture without a positive size never gets a record.
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) return {};
    const std::vector<float> slice = RootNumbers(svg, "data-slice");
    const Edges border = slice.size() == 4 ? Edges{slice[0], slice[1], slice[2], slice[3]} : Edges{};
    Sprite sprite;
    sprite.data = std::make_shared<Data>(Data{std::move(name), std::move(svg), {width[0], height[0]}, border});
    return sprite;
}

void Sprite::ReleaseUnused() {
    // A count of 1 is the library's own handle; an empty entry counts 0 and goes too.
    std::erase_if(Slot<Library>().loaded, [](const auto& entry) { return entry.second.data.use_count() <= 1; });
}

std::string Sprite::Strip(float scale, int width, int top, int rows) const {
    const std::string_view svg = Svg();
    std::vector<float> box = RootNumbers(svg, "viewBox");
    // Without a usable view box, the drawing units are taken to be the native size, and the zoom
    // equals `scale`.
    if (box.size() != 4 || box[2] <= 0) box = {0, 0, Size().x, Size().y};
    // Pixels per view box unit: a picture 48 wide with a view box 24 wide, at scale 2, is zoomed
    // by 4.
    const float zoom = scale * Size().x / box[2];
    const std::size_t start = svg.find('>', svg.find("<svg")) + 1;
    // A missing closing tag gives npos, cut to the end of the text. The outer max keeps the length
    // below from wrapping round.
    const std::size_t end = std::max(start, std::min(svg.rfind("</svg>"), svg.size()));
    // The translation is in pixels, as it applies after the scaling: it brings the view box corner
    // to 0 and pixel row `top` to the first row.
    return Format(R"svg(<svg width="{0}" height="{1}"><g transform="translate({2} {3}) scale({4})">{5}</g></svg>)svg",
                  width, rows, -box[0] * zoom, -box[1] * zoom - static_cast<float>(top), zoom,
                  svg.substr(start, end - start));
}

bool Sprite::IsSliced() const {
    const Edges& border = Border();
    return border.left + border.top + border.right + border.bottom > 0;
}

const Sprite::Data& Sprite::Get() const {
    // Gives the accessors something to refer to when the handle is empty.
    static const Data kEmpty;
    return data ? *data : kEmpty;
}

void ReadValue(Edges& value, const Json& json, const Binder& binder) {
    const auto sides = json.IsNumber() ? std::vector<float>(4, json.AsFloat()) : binder.Read<std::vector<float>>(json);
    if (sides.size() != 4) Binder::Fail("expected [left, top, right, bottom]");
    value = {sides[0], sides[1], sides[2], sides[3]};
}

void ReadValue(Sprite& value, const Json& json, const Binder& binder) {
    const std::string name = json.IsNull() ? "" : binder.Read<std::string>(json);
    value = name.find('/') == name.npos ? Sprite::Named(name) : Sprite::Load(name);
    // An empty name is a valid way to ask for no sprite, so it is not reported.
    if (!value && !name.empty()) Log::Missing("sprite", name);
}

}  // namespace engine
