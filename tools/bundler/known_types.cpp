// The types content may name. Each engine module that declares components or data assets adds
// its registration call here, so the bundler checks content against every real type.
#include "content/platform_content.h"
#include "framework/framework_types.h"
#include "game/game_types.h"
#include "screens/screens_types.h"
#include "services/services_types.h"
#include "tools/bundler/bundler.h"

namespace vantle::bundler {

void RegisterContentTypes() {
    engine::RegisterPlatformComponentTypes();
    GameFramework::RegisterFrameworkTypes();
    MyGame::RegisterServicesTypes();
    MyGame::RegisterGameTypes();
    MyGame::RegisterScreensTypes();
}

}  // namespace vantle::bundler
