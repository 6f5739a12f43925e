/*
 * Collects the full names of the Java classes, under which the local services register their
 * handlers. A name must match the one that the caller uses letter for letter, or the call does not
 * reach its handler.
 */
#pragma once

/// The names of the SDK classes on the Java side of the bridge.
namespace JavaClasses {

inline constexpr const char* kAccount = "com.quelm.gamecenter.sdk.offline.api.SdkAPI";
inline constexpr const char* kAnalytics = "com.quelm.gamecenter.sdk.offline.api.LogAPI";
inline constexpr const char* kStore = "com.quelm.PaymentSdkV2.PaymentQuel";
inline constexpr const char* kPublisherAccount = "com.games.qj.sdks.account.QJSDK";
inline constexpr const char* kAds = "com.games.qj.sdks.AdAPIV2";

// The login classes have no local behaviour: `OfflineServices` only accepts their calls.
inline constexpr const char* kQihooLogin = "com.quelm.sdk360.api.SDK360API";
inline constexpr const char* kBaiduLogin = "com.quelm.baidusdk.api.BaiDuSDKAPI";
inline constexpr const char* kAnZhiLogin = "com.quelm.anzhisdk.AnZhiSDK";
inline constexpr const char* kLeTVLogin = "com.quelm.leshisdk.api.LeShiSDKAPI";
inline constexpr const char* kMomoLogin = "com.quelm.momosdk.api.MomoSdkApi";

}  // namespace JavaClasses
