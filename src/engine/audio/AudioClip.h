#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound from a WAV resource. It is shared, and freed when its last holder lets go.
class AudioClip {
public:
    /// Null when there is no such resource (noted with `Log::Missing`) or it is no WAV file (logged).
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    const std::string& Path() const { return path; }
    /// In seconds.
    float Length() const { return length; }
    /// The bytes of the file.
    const std::string& Wave() const { return wave; }

private:
    std::string path;
    std::string wave;
    float length = 0.0f;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
