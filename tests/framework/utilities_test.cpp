/*
 * Exercises the static helpers for text, JSON, logging, layers and vibration through their
 * results, their exceptions and what reaches the engine. Text, JSON and log helpers are installed
 * through static setters and stay in place for later calls, so a test that swaps one puts the
 * initial state back before it ends. Tests that touch engine objects or services create their own
 * engine first.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "framework/framework_log.h"
#include "framework/json_facade.h"
#include "framework/layer_utility.h"
#include "framework/text_format.h"

namespace {

using namespace GameFramework;
using TextFormat = FrameworkUtility::TextFormat;

TEST(TextFormatTest, CompositeFormattingByDefault) {
    // In "{{{0}}}" the outer pairs are escaped braces around the placeholder {0}, which gives
    // "{5}". A positive width pads on the left and a negative one on the right.
    struct Case {
        const char* format;
        std::string expected;
    } cases[] = {
        {"a{0}b", "a5b"},
        {"loading  {0}%", "loading  5%"},
        {"{{{0}}}", "{5}"},
        {"[{0,3}] [{0,-3}]", "[  5] [5  ]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::Format(c.format, 5), c.expected) << c.format;
    EXPECT_EQ(TextFormat::Format("{0}|{1}|{2}|{3}", nullptr, true, 2.5, "x"), "|True|2.5|x");
}

TEST(TextFormatTest, ErrorsAndAnInstalledFormatter) {
    const char* none = nullptr;
    try {
        TextFormat::Format(none, 1);
        FAIL();
    } catch (const GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Format is invalid.");
    }
    // In order: an index past the only argument, an unclosed and an unopened brace, a name for an
    // index, widths without digits, a space after the index, and an oversized index and width.
    for (const char* bad :
         {"{1}", "{0", "x}", "{a}", "{0,}", "{0,-}", "{0 }", "{1000001}", "{0,-1000001}"}) {
        EXPECT_THROW(TextFormat::Format(bad, 1), FormatException) << bad;
    }
    struct Fixed : TextFormat::ITextFormatter {
        std::string Format(std::string_view, std::span<const FormatArg> args) override {
            return "fixed " + std::to_string(args.size());
        }
    };
    TextFormat::SetTextFormatter(std::make_shared<Fixed>());
    // Index 9 with three arguments would fail in the default formatter, so this result shows that
    // an installed one gets the format unparsed.
    EXPECT_EQ(TextFormat::Format("{9}", 1, 2, 3), "fixed 3");
    TextFormat::SetTextFormatter(nullptr);
}

struct Throwing : JsonFacade::IJsonHelper {
    // Must be set before a conversion runs, because std::rethrow_exception on a null pointer is
    // undefined.
    std::exception_ptr error;
    std::string ToJson(const std::any&) override { std::rethrow_exception(error); }
    std::any ToObject(const std::type_info&, const std::string&) override {
        std::rethrow_exception(error);
    }
};

TEST(JsonFacadeTest, ConverterChecksAndWrapping) {
    // Turns a call into its error text. Other exception types are not caught here and so fail the
    // test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const GameFrameworkException& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { JsonFacade::ToJson(1); }), "JSON helper is invalid.");
    // The missing helper is reported ahead of the null type; the same call gives the type error
    // once a helper is installed.
    EXPECT_EQ(message([] { JsonFacade::ToObject(nullptr, "{}"); }), "JSON helper is invalid.");

    auto helper = std::make_shared<Throwing>();
    helper->error = std::make_exception_ptr(std::runtime_error("bad input"));
    JsonFacade::SetJsonHelper(helper);
    EXPECT_EQ(message([] { JsonFacade::ToObject(nullptr, "{}"); }), "Object type is invalid.");
    try {
        JsonFacade::ToJson(1);
        FAIL();
    } catch (const GameFrameworkException& e) {
        EXPECT_EQ(std::string(e.what()), "Can not convert to JSON with exception 'bad input'.");
        // The wrapper's text quotes the cause, and innerException keeps the original object with
        // its type.
        EXPECT_THROW(std::rethrow_exception(e.innerException()), std::runtime_error);
    }
    EXPECT_EQ(message([] { JsonFacade::ToObject<int>("{}"); }),
              "Can not convert to object with exception 'bad input'.");
    helper->error = std::make_exception_ptr(GameFrameworkException("own"));
    EXPECT_EQ(message([] { JsonFacade::ToJson(1); }), "own") << "passes on unchanged";
    JsonFacade::SetJsonHelper(nullptr);
}

TEST(FrameworkLogTest, DefaultWriterGoesToTheEngineLogAndFatalRaises) {
    engine::Engine engine;
    std::vector<std::string> lines;
    // The listener holds a reference to lines, so it is removed before that vector goes away.
    int id = engine::Trace::AddListener([&](const engine::TraceFields& e) {
        if (e["type"] == "log")
            lines.push_back(e["level"].get<std::string>() + " " + e["message"].get<std::string>());
    });
    FrameworkLog::Debug("x");
    FrameworkLog::Info(3);
    FrameworkLog::Warning("w");
    FrameworkLog::Error("e");
    EXPECT_THROW(FrameworkLog::Fatal("boom"), GameFrameworkException);
    FrameworkLog::SetLogHelper(nullptr);
    FrameworkLog::Info("dropped");
    FrameworkLog::SetLogHelper(std::make_shared<DebugLogHelper>());
    engine::Trace::RemoveListener(id);
    // Debug text arrives at info level inside a grey colour tag. Fatal adds no line of its own,
    // and the message sent while the helper was null is lost.
    EXPECT_EQ(lines, (std::vector<std::string>{"info <color=#888888>x</color>", "info 3",
                                               "warning w", "error e"}));
}

TEST(LayerUtilityTest, SetsInactiveDescendantsToo) {
    engine::Engine engine;
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& child = engine::GameObject::Create("Child");
    child.transform().SetParent(&root.transform());
    // Switched off before the grandchild is attached, so the walk has to pass through an inactive
    // object to reach an active one below it.
    child.SetActive(false);
    engine::GameObject& grandchild = engine::GameObject::Create("Grandchild");
    grandchild.transform().SetParent(&child.transform());
    LayerUtility::SetLayerRecursively(root, 5);
    for (auto* go : {&root, &child, &grandchild})
        EXPECT_EQ(go->layer(), 5) << go->name();
}

}  // namespace

#include "android/desktop_runtime.h"
#include "framework/android_vibration.h"

namespace {

TEST(AndroidVibrationTest, OneFifteenMillisecondPulseThroughTheVibratorService) {
    engine::Engine engine;
    GameFramework::AndroidVibration::Vibrate();
    const auto& done = engine.Service<android::DesktopRuntime>().vibrations();
    ASSERT_EQ(done.size(), 1u);
    // An Android pattern alternates waiting and vibrating times in milliseconds: wait 0, then
    // vibrate 15. A repeat of -1 plays it once.
    EXPECT_EQ(done[0].pattern, (android::LongArray{0, 15}));
    EXPECT_EQ(done[0].repeat, -1);
}

}  // namespace
