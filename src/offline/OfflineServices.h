#pragma once

#include <string>

#include "engine/scene/Component.h"

class ServiceDialog;

/// Stands in for the SDKs on the Java side of the bridge, from the files in "Offline/" and without the network: the
/// account with its server parameters and gift codes, the store's pages and exit dialog, analytics, and ads. It must
/// be created before the SDK anchor.
class OfflineServices : public engine::Component {
public:
    static void Describe(engine::Type<OfflineServices>& type);

    void OnCreate() override;

    /// Opens a page of text with the language key `titleKey` as its title.
    engine::Ref<ServiceDialog> ShowPage(const std::string& titleKey, const std::string& text) const;

    /// How many analytics records of that type have arrived since the start. They go nowhere else.
    static int RecordsReceived(int type);

private:
    void DefineAccount();
    void DefineStore();
    /// Makes `method` of the account SDK open the page with the keys `key` + "Title" and `key` + "Text".
    void DefinePage(const std::string& method, const std::string& key);

    /// Where the views open. It lies above every screen, and scene loads leave it alone.
    engine::Ref<engine::Node> viewRoot;
    /// A VIP sees no interstitials. The game asks only once per save.
    bool vip = false;
};
