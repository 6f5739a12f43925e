#pragma once

namespace engine {

/// Where the application gets its time, input, random numbers, picture and sound.
class Host {
public:
    virtual ~Host() = default;

    /// Plugs the host's services into the application that has just become current.
    virtual void Connect() = 0;
    /// Called while the application is still current, after its scene is gone.
    virtual void Disconnect() = 0;

    /// Waits until the next frame is due, feeds the input that has arrived, and answers the real seconds since the
    /// last frame.
    virtual double BeginFrame() = 0;
    /// Shows the finished frame.
    virtual void Present() = 0;
    virtual bool HasFocus() const = 0;
};

}  // namespace engine
