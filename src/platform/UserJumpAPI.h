#pragma once

/// The account SDK's legal pages. Off Android, or when the SDK fails, nothing happens.
class UserJumpAPI {
public:
    static void jumpUserprivacyPage();
    /// The user agreement.
    static void jumpUserServerPage();
};
