#pragma once

#include <memory>

#include "engine/host/Java.h"

enum class USDKType { None = 0, Qihoo = 1, Baidu = 2, PPS = 3, AnZhi = 4, Momo = 5, LeTV = 6 };

/// The adapter to a store's own login SDK; this base serves builds without one. While an adapter's class is not
/// bound it ignores everything but `ExitGame`.
class USDKInstance {
public:
    virtual ~USDKInstance() = default;

    virtual void Init();
    virtual void Login() {}
    virtual void SwitchAccount() {}
    virtual void ExitGame();
    virtual void OnGamePause() {}

protected:
    engine::JavaClass mJavaClass;
};

class USDKFactory {
public:
    static std::unique_ptr<USDKInstance> CreateSDKInstance(USDKType type);
};
