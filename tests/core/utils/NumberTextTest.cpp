/*
 * Runs the text parsers over tables of accepted and refused input. Blanks around a value are
 * ignored, and text that is not wholly a value gives nullopt, never a partial result.
 */
#include "core/utils/NumberText.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using jyr::utils::ParseBool;
using jyr::utils::ParseFloat;
using jyr::utils::ParseInt32;

TEST(NumberTextTest, WholeNumbersAllowBlanksAndOneSign) {
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int
    // literal. One past the largest int is refused, not wrapped or clamped.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"42", 42},          {" 42\n", 42},  {"+7", 7},           {"-3", -3},           {"007", 7},
        {"2147483647", 2147483647},          {"-2147483648", -2147483647 - 1},          {"2147483648", std::nullopt},
        {"12a", std::nullopt},               {"", std::nullopt}, {"   ", std::nullopt}, {"+-1", std::nullopt},
        {"1.0", std::nullopt},               {"1 2", std::nullopt},                     {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseInt32(text), expected) << "'" << text << "'";
    }
}

TEST(NumberTextTest, DecimalsUseThePointOnly) {
    const std::vector<std::pair<std::string, std::optional<float>>> cases{
        {"0.5", 0.5F},  {" -1.25 ", -1.25F}, {"+2", 2.0F},          {"1e3", 1000.0F},     {".5", 0.5F},
        {"1e-60", 0.0F}, {"0,5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"", std::nullopt},
        {"1.5f", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // Unlike whole numbers, decimals out of range are accepted: 1e-60 becomes 0 and 1e60
        // infinity.
        EXPECT_EQ(ParseFloat(text), expected) << "'" << text << "'";
    }
    EXPECT_TRUE(std::isinf(*ParseFloat("INF")));
    EXPECT_TRUE(std::isinf(*ParseFloat("1e60")));
    EXPECT_LT(*ParseFloat("-INF"), 0.0F);
    // NaN never equals itself, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
}

TEST(NumberTextTest, BooleansInTheirXmlForms) {
    EXPECT_EQ(ParseBool("true"), true);
    EXPECT_EQ(ParseBool(" false "), false);
    EXPECT_EQ(ParseBool("1"), true);
    EXPECT_EQ(ParseBool("0"), false);
    // Words are matched by exact case.
    EXPECT_EQ(ParseBool("True"), std::nullopt);
    EXPECT_EQ(ParseBool("yes"), std::nullopt);
}

}  // namespace
