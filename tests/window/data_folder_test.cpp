// Where the saves go when --data-dir does not say.
#include "app/data_folder.h"

#include <gtest/gtest.h>

namespace {

// An absolute `xdg` wins and needs no `home`. When it is unset, empty or relative, the folder goes
// under `home` in .local/share. With no usable `home` either there is no folder, rather than one
// relative to the working directory.
TEST(DataFolderTest, FollowsTheDesktopConvention) {
    struct {
        const char* xdg;
        const char* home;
        std::optional<std::string> want;
    } const cases[] = {
        {"/data/me", "/home/me", "/data/me/vantle"},
        {nullptr, "/home/me", "/home/me/.local/share/vantle"},
        {"", "/home/me", "/home/me/.local/share/vantle"},
        {"relative/dir", "/home/me", "/home/me/.local/share/vantle"},  // ignored, as the rule says
        {"/data/me", nullptr, "/data/me/vantle"},
        {nullptr, "", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vantle::UserDataFolder(c.xdg, c.home), c.want)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
