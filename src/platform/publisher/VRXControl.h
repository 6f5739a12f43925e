#pragma once

#include <string>

#include "engine/core/Ref.h"

class SDKCallbackInf;

enum class UPlatType { QJ = 0, IOS = 1, CN = 2 };

class IUser {
public:
    virtual ~IUser() = default;
    virtual void doInit(engine::Ref<SDKCallbackInf> inf) = 0;
    virtual int getNeverReadMailNum() = 0;
    virtual std::string getCountry() = 0;

protected:
    static void printNotImpl(const std::string& method);
};

class ILog {
public:
    virtual ~ILog() = default;
    virtual void Init() = 0;
};

class IAnaly {
public:
    virtual ~IAnaly() = default;
    virtual void Init() = 0;
};

class IPush {
public:
    virtual ~IPush() = default;
    virtual void initModule() = 0;
};

/// Hands out the implementation of each part of the publisher layer: one for the editor or one for devices, made on
/// first request.
class VRXControl {
public:
    static constexpr UPlatType mPlat = UPlatType::CN;

    static IUser& GetUser();
    static ILog& GetLog();
    static IAnaly& GetAnaly();
    static IPush& GetPush();
};
