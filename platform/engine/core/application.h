#pragma once
// Facts about the app and the device it runs on.

#include <functional>
#include <string>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
  public:
    static int width();
    static int height();
    static Resolution currentResolution();  // the display's mode, refresh rate included
};

class Application {
  public:
    // -1 means the platform default. Headless runs step their virtual clock at this rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static const std::string& persistentDataPath();
    // The app's own installed data (scenes, configuration files); read-only.
    static const std::string& dataPath();
    static const std::string& streamingAssetsPath();
    static bool isFocused();
    static bool isHeadless();
    // Opens a web address in the desktop's browser (only http and https are passed on).
    static void OpenURL(const std::string& url);
};

// What the host (window backend, headless runner, tests) tells the engine about the device.
struct AppEnvironment {
    int screenWidth = 540;
    int screenHeight = 960;
    int refreshRate = 60;
    bool headless = true;
    int targetFrameRate = -1;
    std::string persistentDataPath = ".";
    std::string dataPath = "data";
    std::string streamingAssetsPath = "StreamingAssets";
    // How a web address is opened; headless hosts record instead of opening.
    std::function<void(const std::string& url)> openUrl;
};

}  // namespace engine
