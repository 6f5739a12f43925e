#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

/// What the game takes itself to be running on.
enum class Runtime { Android, IPhone, Editor, Other };

/// Settings of the host. The defaults are what the desktop reports: an online Android device, so that the whole
/// service path runs.
struct PlatformFacts {
    Runtime runtime = Runtime::Android;
    bool online = true;
    std::string language = "en";
    std::string version;
    /// Whether keys other than the back key and text entry reach the game.
    bool keyboard = false;
};

/// The device and the running program, as game code sees them.
class Platform {
public:
    static PlatformFacts& Facts();
    static bool IsAndroid() { return Facts().runtime == Runtime::Android; }
    static bool IsIPhone() { return Facts().runtime == Runtime::IPhone; }
    static bool IsEditor() { return Facts().runtime == Runtime::Editor; }
    static bool IsOnline() { return Facts().online; }
    /// The code of the system's language, such as "en" or "zh_Hans". It need not have a language file.
    static const std::string& SystemLanguage() { return Facts().language; }
    static const std::string& Version() { return Facts().version; }

    /// The logical canvas, whatever the size of the window.
    static constexpr int ScreenWidth() { return 1280; }
    static constexpr int ScreenHeight() { return 720; }

    /// Drawn at random once per run; whoever needs it to last saves it.
    static const std::string& DeviceId();
    /// The save folder.
    static const std::string& PersistentDataPath();

    /// While this is off, the second mouse button is no touch.
    static void SetMultiTouch(bool enabled);
    static bool MultiTouch();

    /// Hands an address to the host's browser; without one nothing happens.
    static void OpenUrl(const std::string& url);
    static void SetBrowser(std::function<void(const std::string& url)> browser);

    using Form = std::map<std::string, std::string>;
    using WebServer = std::function<std::string(const std::string& url, const Form& form)>;
    /// The web server's answer to a posted form. No host reaches the network: the answer is empty unless a
    /// stand-in server has been set.
    static std::string PostForm(const std::string& url, const Form& form);
    static void SetWebServer(WebServer server);

    /// Ends the program after this frame.
    static void Quit();
    static bool IsQuitting();
};

}  // namespace engine
