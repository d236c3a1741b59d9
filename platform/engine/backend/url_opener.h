#pragma once
// Hands a web address to the desktop's browser.

#include <string>

namespace engine {

// Starts `xdg-open URL` without a shell, so nothing in the address is interpreted as a command.
// Only http and https addresses reach here (Application::OpenURL checks). Returns false when the
// opener could not be started.
bool OpenUrlInDesktopBrowser(const std::string& url);

}  // namespace engine
