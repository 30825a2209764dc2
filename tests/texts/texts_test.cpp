// The compiled texts as the program asks for them: number agreement and decimals in each
// language, placeholders filled, and a table made for other messages refused.
#include "texts/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace monostabil {
namespace {

const Texts& Language(const char* tag) {
  const Texts* texts = FindLanguage(tag);
  if (texts == nullptr) {
    ADD_FAILURE() << "no language " << tag << " compiled in";
    return DefaultTexts();
  }
  return *texts;
}

TEST(Texts, CzechIsTheDefaultAndComesFirst) {
  EXPECT_EQ(DefaultTexts().Tag(), "cs");
  EXPECT_EQ(CompiledLanguages().front(), &DefaultTexts());
  EXPECT_EQ(DefaultTexts().Get(Msg::kWindowCaption), "Monostabiln\u00ed obvod");
  EXPECT_EQ(FindLanguage("de"), nullptr);
}

// Whole numbers take the form of their language's rule, a number with decimals the form
// the language gives it, with its own separator.
TEST(Texts, SecondsAgreeWithTheirNumberInEachLanguage) {
  struct Case {
    const char* tag;
    int64_t tenths;
    const char* said;
  };
  const Case cases[] = {
      {"cs", 10, "1 sekunda"},     {"cs", 20, "2 sekundy"},       {"cs", 40, "4 sekundy"},
      {"cs", 50, "5 sekund"},      {"cs", 0, "0 sekund"},         {"cs", 104, "10,4 sekundy"},
      {"cs", 130, "13 sekund"},    {"cs", 15, "1,5 sekundy"},     {"sk", 10, "1 sekunda"},
      {"sk", 30, "3 sekundy"},     {"sk", 170, "17 sek\u00fand"}, {"sk", 128, "12,8 sekundy"},
      {"en", 10, "1 second"},      {"en", 20, "2 seconds"},       {"en", 0, "0 seconds"},
      {"en", 104, "10.4 seconds"}, {"en", 11, "1.1 seconds"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Language(c.tag).Tenths(Msg::kSpokenSeconds, c.tenths), c.said)
        << c.tag << ", " << c.tenths << " tenths";
  }
  EXPECT_EQ(Language("cs").Count(Msg::kSpokenKilohms, 300), "300 kiloohm\u016f");
  EXPECT_EQ(Language("sk").Count(Msg::kSpokenKilohms, 300), "300 kiloohmov");
  EXPECT_EQ(Language("en").Count(Msg::kSpokenMicrofarads, 1), "1 microfarad");
  EXPECT_EQ(Language("cs").Decimal(100), "10,0");
  EXPECT_EQ(Language("en").Decimal(104), "10.4");
}

TEST(Texts, PlaceholdersAreFilledByName) {
  EXPECT_EQ(FillPlaceholders("{name} {value}.", {{"value", "300"}, {"name", "R3"}}), "R3 300.");
  // One without a value stays, so a missing argument shows rather than vanishes.
  EXPECT_EQ(FillPlaceholders("{a} and {b}", {{"a", "1"}}), "1 and {b}");
  EXPECT_EQ(FillPlaceholders("no braces", {{"a", "1"}}), "no braces");
  EXPECT_EQ(FillPlaceholders("an open { brace", {}), "an open { brace");
  EXPECT_EQ(Language("en").Get(Msg::kSaidFlip, {{"seconds", "12.8 seconds"}}),
            "Flipped: T2 conducts, T1 does not. The pulse will last 12.8 seconds.");
}

TEST(Texts, ATableForOtherMessagesIsRefused) {
  std::string error;
  EXPECT_EQ(Texts::Read("", &error), nullptr);
  EXPECT_EQ(Texts::Read("not a table", &error), nullptr);
  // A table of this program's format but for one message only.
  const std::string one =
      std::string("xx\x1fX\x1f,\x1f") + "0\x1f" + "0\x1f" + "1\x1f" + "5\x1e" + "a";
  EXPECT_EQ(Texts::Read(one, &error), nullptr);
  EXPECT_NE(error.find("not a table"), std::string::npos) << error;
}

}  // namespace
}  // namespace monostabil
