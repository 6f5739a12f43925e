/*
 * Sends form posts from the editor to a test server and hands the response text to a callback. The
 * component registers itself in a slot when created, and Instance only reads that slot without
 * searching the scene, so callers find it only after its creation. Each request gets its address
 * from the chosen server type and its form from the caller's fields plus those of the player and
 * build, then is posted a frame later.
 */
#include "platform/bridge/UServerTest.h"

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "platform/USDKUtils.h"
#include "platform/bridge/USDKLinker.h"

using engine::Platform;

ENGINE_REGISTER(UServerTest);

namespace {

struct LivePoster {
    engine::Ref<UServerTest> instance;
};

}  // namespace

void UServerTest::Describe(engine::Type<UServerTest>& type) {
    type.Field("mSDKType", &UServerTest::mSDKType).Field("baseUrls", &UServerTest::baseUrls);
}

engine::Ref<UServerTest> UServerTest::Instance() {
    const auto poster = engine::Slot<LivePoster>().instance;
    if (!poster && Platform::IsEditor()) {
        engine::Log::Error("你可以在场景中挂载UServerTest脚本，用来在PC上测试服务器的一些访问请求,手机无效");
    }
    return poster;
}

void UServerTest::OnCreate() {
    node->KeepAcrossScenes();
    engine::Slot<LivePoster>().instance = this;
}

void UServerTest::getFromServer(const std::string& url, const Platform::Form& datas, Callback callback) {
    if (!Platform::IsEditor() || !callback) return;
    const auto serverType = static_cast<size_t>(mSDKType);
    // A type without an entry gets an empty base, so the list is never read past its end. With two
    // entries, 海外IOS is index 2, and the address is the bare url. The parts are joined as they
    // are, so a base must bring its own closing slash.
    const std::string address = (serverType < baseUrls.size() ? baseUrls[serverType] : "") + url;
    engine::Log::Info("url=" + address);

    const std::string uid = USDKUtils::UUser::UID();
    Platform::Form form = datas;
    form.insert({{"channel_id", USDKUtils::UChannelID::Current()},
                 {"app_id", engine::ToText(USDKLinker::Instance()->appId)},
                 {"guid", uid},
                 {"uid", uid},
                 {"versionCode", Platform::Version()},
                 {"unlock", "1"}});
    StartRoutine(Post(address, std::move(form), std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the wait. Thanks to that wait the callback never runs inside
// getFromServer.
engine::Routine UServerTest::Post(std::string address, Platform::Form form, Callback callback) {
    co_await engine::NextFrame();
    callback(Platform::PostForm(address, form));
}
