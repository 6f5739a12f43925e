// The pictures: only what the rasteriser knows, and something to see.

#include <map>

#include "check/Rows.h"
#include "check/Topics.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Resources.h"
#include "uikit/LoadSpriteManager.h"

namespace check {
namespace {

using engine::Format;

constexpr const char* kElements[] = {
    "svg",  "g",        "defs",    "path", "rect",           "circle",         "ellipse",
    "line", "polyline", "polygon", "stop", "linearGradient", "radialGradient", "title"};
constexpr const char* kIgnoredAttributes[] = {"filter", "mask", "clip-path"};
constexpr int kProofSize = 48;

void CheckMarkup(Report& report, const std::string& file, const std::string& svg) {
    for (const std::string& piece : engine::SplitNonEmpty(svg, '<')) {
        const std::string tag = piece.substr(0, piece.find('>'));
        const std::string name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        if (name.empty() || name[0] == '!' || name[0] == '?') continue;
        report.Expect(Has(kElements, name), file, Format("the rasteriser does not know <{0}>", name));
        for (const char* attribute : kIgnoredAttributes) {
            report.Expect(!engine::Contains(tag, Format(" {0}=", attribute)), file,
                          Format("the rasteriser ignores {0}", attribute));
        }
        report.Expect(!name.ends_with("Gradient") || engine::Contains(tag, "userSpaceOnUse"), file,
                      "a gradient needs gradientUnits=\"userSpaceOnUse\"");
        if (const size_t link = tag.find("url(#"); link != tag.npos) {
            const std::string id = tag.substr(link + 5, tag.find(')', link) - link - 5);
            report.Expect(engine::Contains(svg, Format("id=\"{0}\"", id)), file, Format("no gradient \"{0}\"", id));
        }
    }
}

void CheckPicture(Report& report, const std::string& file, const engine::Sprite& sprite) {
    CheckMarkup(report, file, sprite.Svg());
    const engine::Edges& border = sprite.Border();
    report.Expect(border.left + border.right <= sprite.Size().x && border.top + border.bottom <= sprite.Size().y, file,
                  "data-slice is larger than the picture");
    const engine::Bitmap proof = engine::Bitmap::FromSvg(sprite.Svg(), kProofSize, kProofSize);
    report.Expect(Any(proof.pixels, [](const engine::Bitmap::Pixel& pixel) { return pixel.a > 0; }), file,
                  "draws nothing");
}

}  // namespace

void CheckSprites(Report& report) {
    std::map<std::string, std::string> fileOfName;
    for (const std::string& path : engine::Resources::ListTree("LoadSprite", "svg")) {
        const std::string file = path + ".svg";
        const engine::Sprite sprite = engine::Sprite::Load(path);
        if (!report.Expect(bool(sprite), file, "needs an <svg> root with a width and a height")) continue;
        const auto [first, isNew] = fileOfName.emplace(sprite.Name(), file);
        report.Expect(isNew, file, "the name is taken by " + first->second);
        report.Expect(bool(LoadSpriteManager::LoadSprite(sprite.Name())), file,
                      "is not in LoadSprite/SpriteIndex, which the build makes");
        CheckPicture(report, file, sprite);
    }
}

}  // namespace check
