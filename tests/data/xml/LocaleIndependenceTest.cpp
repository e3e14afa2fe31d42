#include <clocale>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "data/model/Mission.h"
#include "data/xml/XMLLoader.h"
#include "tests/kit/DataTestKit.h"

namespace {

// Decimal comma and dot grouping, as a French or German device writes numbers.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Puts a comma-decimal locale in place for both the C and the C++ library
// while it lives. The C++ one is always installed; the C one when the machine
// has such a locale.
class CommaLocale {
public:
    CommaLocale() : previousCpp(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {
        previousC = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                cLocaleInstalled = true;
                break;
            }
        }
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, previousC.c_str());
        std::locale::global(previousCpp);
    }
    bool cLocaleInstalled = false;

private:
    std::locale previousCpp;
    std::string previousC;
};

class LocaleIndependenceTest : public datatest::DataTest {};

TEST_F(LocaleIndependenceTest, DecimalPointReadsTheSameUnderACommaDecimalLocale) {
    const std::string text = datatest::DataDocument("Mission", "", "satisfactionCoefficient=\"0.5\" budget=\"1000\"");
    CommaLocale comma;
    if (comma.cLocaleInstalled) {
        EXPECT_EQ(*std::localeconv()->decimal_point, ',');
    } else {
        std::cout << "no comma-decimal C locale on this machine; only the C++ locale is switched\n";
    }
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');

    auto bytes = datatest::ToBytes(text);
    std::shared_ptr<jyr::model::Mission> mission = jyr::utils::XMLLoader::LoadDatas<jyr::model::Mission>(bytes);
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->satisfactionCoefficient, 0.5F);
    EXPECT_EQ(mission->budget, 1000);

    auto commaBytes = datatest::ToBytes(datatest::DataDocument("Mission", "", "satisfactionCoefficient=\"0,5\""));
    EXPECT_FALSE(jyr::utils::XMLLoader::LoadDatas<jyr::model::Mission>(commaBytes));
}

}  // namespace
