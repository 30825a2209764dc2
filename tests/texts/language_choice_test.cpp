// The language the desktop program speaks, from its environment as gettext reads it, and the
// Windows program's, from the name of the user's interface language.
#include "texts/language_choice.h"

#include <gtest/gtest.h>

namespace monostabil {
namespace {

TEST(LanguageChoice, TheEnvironmentAsGettextReadsIt) {
  struct Case {
    const char* language;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* speaks;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, "cs"},
      {nullptr, nullptr, nullptr, "sk_SK.UTF-8", "sk"},
      {nullptr, nullptr, nullptr, "en_GB.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "cs"},
      {"", "", "", "en_US", "en"},
      // LC_ALL before LC_MESSAGES before LANG.
      {nullptr, "sk_SK.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "sk"},
      {nullptr, nullptr, "en_US.UTF-8", "sk_SK.UTF-8", "en"},
      // LANGUAGE before them all, its first language the program has.
      {"de:sk:en", nullptr, nullptr, "en_US.UTF-8", "sk"},
      {"en_GB", "sk_SK.UTF-8", nullptr, nullptr, "en"},
      {"de:fr", nullptr, nullptr, "sk_SK.UTF-8", "cs"},
      // In the C locale nothing is translated, whatever LANGUAGE says.
      {"sk", "C", nullptr, nullptr, "cs"},
      {"en", nullptr, nullptr, "C.UTF-8", "cs"},
      {"en", nullptr, nullptr, "POSIX", "cs"},
      {"sk", nullptr, nullptr, nullptr, "cs"},
      {nullptr, nullptr, nullptr, "sk_SK.UTF-8@euro", "sk"},
  };
  for (const Case& c : cases) {
    const Texts& texts =
        ChooseLanguage(LocalesFromEnvironment(c.language, c.lc_all, c.lc_messages, c.lang));
    EXPECT_EQ(texts.Tag(), c.speaks)
        << "LANGUAGE=" << (c.language ? c.language : "") << " LC_ALL=" << (c.lc_all ? c.lc_all : "")
        << " LC_MESSAGES=" << (c.lc_messages ? c.lc_messages : "")
        << " LANG=" << (c.lang ? c.lang : "");
  }
}

TEST(LanguageChoice, WindowsLocaleNames) {
  EXPECT_EQ(ChooseLanguage({"sk-SK"}).Tag(), "sk");
  EXPECT_EQ(ChooseLanguage({"en-US"}).Tag(), "en");
  EXPECT_EQ(ChooseLanguage({"cs-CZ"}).Tag(), "cs");
  EXPECT_EQ(ChooseLanguage({"hu-HU"}).Tag(), "cs");
  EXPECT_EQ(ChooseLanguage({""}).Tag(), "cs");
}

}  // namespace
}  // namespace monostabil
