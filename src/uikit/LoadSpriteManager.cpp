/*
 * Finds sprites by name and puts them on widgets. An index, read on first use, maps each name to a
 * set and a position; the set's list of paths is loaded when one of its sprites is first wanted.
 * The widget methods check their arguments through CanAssign, then go through LoadSprite, which
 * logs names that yield no sprite.
 */
#include "uikit/LoadSpriteManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Slots.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaterialRenderer.h"
#include "uikit/ResourcesUtil.h"

namespace {

constexpr const char* kFolder = "LoadSprite/";
/// A sprite id is its set's index in the high half and its position in the set in the low half.
constexpr int SPRITE_BIT = 65535;
// Leaves room for 65536 positions in a set before they would run into the set's index.
constexpr int GROUP_SITE = 16;

struct Sprites {
    void Init() {
        // The filled map marks the index as read; while it is empty, each lookup tries again.
        if (!sprDic.empty()) return;
        const SpriteIndex index =
            ResourcesUtil::LoadSpriteIndex(std::string(kFolder) + "SpriteIndex").value_or(SpriteIndex());
        groups.assign(index.groupList.size(), {});
        int start = 0;
        for (int set = 0; set < std::ssize(index.groupList); ++set) {
            // groupList holds end positions in dataList, where a set's own name comes before its
            // sprites. With ends {3, 5} and data {A, a, b, B, c}, c is in set 1 at position 4 - 3
            // - 1 = 0, so its id is 65536.
            const int end = index.groupList[set];
            if (start < end) groups[set] = index.dataList.at(start);
            for (int entry = start + 1; entry < end; ++entry) {
                // emplace keeps the first entry when a name occurs twice.
                sprDic.emplace(index.dataList.at(entry), (set << GROUP_SITE) + entry - start - 1);
            }
            start = end;
        }
    }

    const SpriteItem& Set(int index) {
        const auto [set, isNew] = sets.try_emplace(index);
        // A set that fails to load is stored as an empty one, so it is not loaded again and its
        // sprites come out empty.
        if (isNew) set->second = ResourcesUtil::LoadSpriteItem(kFolder + groups[index]).value_or(SpriteItem());
        return set->second;
    }

    engine::Sprite Find(const std::string& name) {
        Init();
        const auto id = sprDic.find(name);
        if (id == sprDic.end()) return {};
        const std::vector<std::string>& paths = Set(id->second >> GROUP_SITE).sprList;
        const size_t position = id->second & SPRITE_BIT;
        return position < paths.size() ? engine::Sprite::Load(paths[position]) : engine::Sprite();
    }

    std::vector<std::string> groups;
    std::unordered_map<std::string, int> sprDic;
    std::unordered_map<int, SpriteItem> sets;
};

/// Logs what is wrong with a request. `about` goes into the message for an empty name.
bool CanAssign(bool hasWidget, const std::string& spName, const std::string& about = {}) {
    if (!hasWidget) {
        engine::Log::Error("需要赋值的Image为空");
    } else if (spName.empty()) {
        engine::Log::Error("需要加载的Sprite名称错误：" + about);
    }
    return hasWidget && !spName.empty();
}

}  // namespace

engine::Sprite LoadSpriteManager::LoadSprite(const std::string& spName) {
    engine::Sprite sprite = engine::Slot<Sprites>().Find(spName);
    if (!sprite && !spName.empty()) engine::Log::Missing("sprite", spName);
    return sprite;
}

void LoadSpriteManager::LoadSpriteByName(const engine::Ref<engine::Image>& img, const std::string& spName,
                                         bool isSnap) {
    // The message is built before the check runs, so the null case must be handled here too.
    if (!CanAssign(static_cast<bool>(img), spName, img ? "IMG: " + img->node->Name() + " Sprite: " : "")) return;
    img->SetSprite(LoadSprite(spName));
    if (isSnap) img->SetNativeSize();
}

void LoadSpriteManager::LoadSpriteByName(const engine::Ref<engine::SpriteRenderer>& img, const std::string& spName) {
    if (CanAssign(static_cast<bool>(img), spName)) img->sprite = LoadSprite(spName);
}

void LoadSpriteManager::LoadSpriteSetWidth(const engine::Ref<engine::Image>& img, const std::string& spName,
                                           bool isSnap, bool isHightNative, float width) {
    if (!CanAssign(static_cast<bool>(img), spName)) return;
    LoadSpriteByName(img, spName, isSnap);
    // A missing sprite has no shape to scale by, so the widget keeps its size.
    if (isSnap || !isHightNative || !img->GetSprite()) return;
    const engine::Vec2 size = img->GetSprite().Size();
    // One factor for both sides keeps the shape: a 200 x 100 sprite with a width of 50 becomes 50
    // x 25.
    img->node->SetSize(size * width / std::max(size.x, size.y));
}

void LoadSpriteManager::ChangeSpriteGray(const engine::Ref<engine::Image>& img, bool isGray) {
    if (!img) {
        engine::Log::Error("图片为空");
        return;
    }
    img->grey = isGray;
}
