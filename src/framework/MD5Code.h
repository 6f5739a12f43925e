#pragma once

#include <string>
#include <string_view>

/// A reversible scrambler that keeps saved values from being read or edited at a glance. It is no encryption, and
/// saves depend on its output never changing.
class MD5Code {
public:
    static std::string Encode(std::string_view source);
    /// The empty text for anything that `Encode` did not write.
    static std::string Decode(std::string_view source);
};
