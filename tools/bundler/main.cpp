// vantle_bundler: packs content/ into the asset bundles and the app's data folder (bundler.h).
#include "content/platform_content.h"
#include "engine/core/log.h"
#include "tools/bundler/bundler.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    vantle::bundler::Options options;
    CLI::App app{"Packs the game's content into asset bundles."};
    app.add_option("--content", options.content, "the content folder")->required();
    app.add_option("--manifest", options.manifest, "the bundle manifest")->required();
    app.add_option("--bundles", options.bundlesOut, "where the bundle files go")->required();
    app.add_option("--data", options.dataOut, "the app's data folder (scenes)")->required();
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    // The real loaders, so that every asset field is checked against the class it will hold.
    engine::RegisterPlatformContent();
    auto report = vantle::bundler::RunBundler(options);
    for (const auto& error : report.errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    if (!report.ok()) {
        fmt::print(stderr, "bundler: {} problem(s); no bundles written\n", report.errors.size());
        return 1;
    }
    fmt::print("bundler: wrote {} file(s)\n", report.written.size());
    return 0;
}
