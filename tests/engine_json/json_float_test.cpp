// Floats in JSON: a point, the shortest digits that read back the same, whatever the locale.

#include "engine/json/json_record.h"

#include "test_records.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <random>

namespace {

using engine::FromJson;
using engine::ToJson;
using test_records::ListWrapper;
using test_records::Single;
using test_records::SingleDouble;

// Returns the number's text alone. The prefix is 5 characters and the closing brace 1, so
// {"f":1.5} with its 9 characters gives substr(5, 3), which is "1.5".
std::string FloatText(float value) {
    const std::string json = ToJson(Single{value});  // {"f":...}
    return json.substr(5, json.size() - 6);
}

// The same cut works here because this member name is also a single letter.
std::string DoubleText(double value) {
    const std::string json = ToJson(SingleDouble{value});  // {"d":...}
    return json.substr(5, json.size() - 6);
}

// Whole numbers keep a ".0", negative zero keeps its sign, and very large or small values switch
// to an exponent of at least two digits.
TEST(JsonFloat, ShortestDigitsWithAPoint) {
    const std::pair<float, const char*> floats[] = {
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {-2.75f, "-2.75"},
        {100.0f, "100.0"},
        {16777216.0f, "16777216.0"},
        {1.0e20f, "1e+20"},
        {1.0e-7f, "1e-07"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(FloatText(value), text);
    }
    EXPECT_EQ(DoubleText(0.1), "0.1");
    EXPECT_EQ(DoubleText(1.0 / 3.0), "0.3333333333333333");
    // Widening 0.1f keeps the float's rounding error, so the double needs 17 digits and is not the
    // same value as 0.1 above.
    EXPECT_EQ(DoubleText(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(DoubleText(2.0), "2.0");
}

// Random finite bit patterns cover every exponent, subnormals included.
template <class Float, class Bits>
void ExpectRandomValuesRoundTrip(int count) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(12345);
    ListWrapper<Float> list;
    while (static_cast<int>(list.value.size()) < count) {
        // The cast to Bits cuts the 64 random bits to the width of Float, since bit_cast needs
        // equal sizes. NaN and infinity are dropped because they have no JSON form, and the loop
        // draws again until count is reached.
        const auto value = std::bit_cast<Float>(static_cast<Bits>(random()));
        if (std::isfinite(value)) {
            list.value.push_back(value);
        }
    }
    const auto back = FromJson<ListWrapper<Float>>(ToJson(list));
    // Fatal on purpose: the loop below indexes both lists by the same i.
    ASSERT_EQ(back.value.size(), list.value.size());
    for (std::size_t i = 0; i < list.value.size(); ++i) {
        // Comparing bits also catches a lost sign on zero, which == would let through because -0.0
        // equals 0.0.
        ASSERT_EQ(std::bit_cast<Bits>(back.value[i]), std::bit_cast<Bits>(list.value[i]))
            << list.value[i];
    }
}

TEST(JsonFloat, EveryFiniteValueReadsBackBitForBit) {
    ExpectRandomValuesRoundTrip<float, std::uint32_t>(20000);
    ExpectRandomValuesRoundTrip<double, std::uint64_t>(20000);
    // The largest float's shortest text lies above it and must still read as that float.
    EXPECT_EQ(FromJson<Single>(R"({"f":3.4028235e+38})").f, std::numeric_limits<float>::max());
}

// Switches the C and C++ global locales to one that writes decimals with a comma.
class CommaLocale {
  public:
    // A null name only queries the current locale. The result is copied into a string at once, as
    // later setlocale calls may overwrite the returned buffer.
    CommaLocale() : previousC_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8",
                                 "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
            try {
                // Throws when the name is not installed, before any global state has changed, so
                // the loop can go on to the next name.
                std::locale locale(name);
                // Returns the locale being replaced, which the destructor puts back.
                previousCpp_ = std::locale::global(locale);
                std::setlocale(LC_ALL, name);
                // The first installed name ends the search; active_ records whether the decimal
                // point really became a comma.
                active_ = std::localeconv()->decimal_point[0] == ',';
                return;
            } catch (const std::runtime_error&) {
            }
        }
    }
    // The C locale is restored last because setting a named C++ global locale also sets the C one.
    ~CommaLocale() {
        if (previousCpp_) {
            std::locale::global(*previousCpp_);
        }
        std::setlocale(LC_ALL, previousC_.c_str());
    }
    // A copy would run the destructor twice and restore the locale too early.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return active_; }

  private:
    std::string previousC_;
    std::optional<std::locale> previousCpp_;
    bool active_ = false;
};

TEST(JsonFloat, TheUsersLocaleChangesNothing) {
    CommaLocale comma;
    if (!comma.active()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_STREQ(printed, "1,5");  // the locale is really in force

    // Writing and reading are both repeated under the comma locale, with -0.125e1 standing for
    // -1.25.
    EXPECT_EQ(FloatText(1.5f), "1.5");
    EXPECT_EQ(DoubleText(1234567.25), "1234567.25");
    EXPECT_EQ(FromJson<Single>(R"({"f":1.5})").f, 1.5f);
    EXPECT_EQ(FromJson<SingleDouble>(R"({"d":-0.125e1})").d, -1.25);
    ExpectRandomValuesRoundTrip<float, std::uint32_t>(2000);
}

}  // namespace
