#pragma once

/// The local account SDK: the channel id and server parameters of "Offline/Account", a user id that is drawn once per
/// save, and the gift codes of "Offline/GiftCodes", each good once per save.
class OfflineAccount {
public:
    static void Define();
};
