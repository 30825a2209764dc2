// The catalogue tool's reading of .po files and its check of a translation against the Czech
// file: each kind of fault a translator can leave is told, and a complete translation passes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "po_catalogue.h"
#include "texts/texts.h"

namespace monostabil {
namespace {

// Builds the header entry (empty msgid) with the given tag and plural rule plus the program's own
// X- fields. The escaped \\n keeps each field's newline inside its quoted string, and the closing
// blank line ends the entry.
std::string Header(const char* tag, const char* plural_forms) {
  return std::string("msgid \"\"\nmsgstr \"\"\n\"Language: ") + tag +
         "\\n\"\n\"Plural-Forms: " + plural_forms +
         "\\n\"\n\"X-Language-Name: Name\\n\"\n\"X-Decimal-Separator: ,\\n\"\n"
         "\"X-Decimal-Plural: 1\\n\"\n\n";
}

// Czech gives form 0 for 1, form 1 for 2..4 and form 2 otherwise. English gives form 0 for 1 and
// form 1 otherwise, so an English plural entry needs exactly two msgstr forms.
const char* const kCzechForms = "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;";
const char* const kEnglishForms = "nplurals=2; plural=(n != 1);";

// The Czech file of the cases below: a plain message, one with a placeholder and a plural one.
const std::string kCzech =
    Header("cs", kCzechForms) +
    "msgctxt \"Caption\"\nmsgid \"Okno\"\nmsgstr \"Okno\"\n\n"
    "#. {seconds} is a time.\n"
    "msgctxt \"Flip\"\nmsgid \"Potrvá {seconds}.\"\nmsgstr \"Potrvá {seconds}.\"\n\n"
    "msgctxt \"Seconds\"\nmsgid \"{n} sekunda\"\nmsgid_plural \"{n} sekund\"\n"
    "msgstr[0] \"{n} sekunda\"\nmsgstr[1] \"{n} sekundy\"\nmsgstr[2] \"{n} sekund\"\n";

// Problems found while reading go into `problems`. The callers check it is empty before they trust
// the result.
PoFile Parse(const std::string& name, const std::string& text, std::vector<std::string>* problems) {
  return ParsePo(name, text, problems);
}

// Ends every message with a newline, so one problem gives a string whose only '\n' is its last
// character, and no problems give "".
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) {
    all += line + "\n";
  }
  return all;
}

TEST(CatalogueCheck, TellsEachFaultOfATranslation) {
  std::vector<std::string> problems;
  // The Czech file must read cleanly and pass the check against itself before it serves as the
  // reference for every case.
  const PoFile czech = Parse("po/cs.po", kCzech, &problems);
  ASSERT_TRUE(problems.empty()) << Joined(problems);
  ASSERT_EQ(czech.entries.size(), 3u);
  EXPECT_TRUE(CheckTranslation(czech, czech).empty()) << Joined(CheckTranslation(czech, czech));

  // The three correct English entries. Each case below drops, replaces or adds exactly one entry,
  // so each holds a single fault.
  const std::string caption = "msgctxt \"Caption\"\nmsgid \"Okno\"\nmsgstr \"Window\"\n\n";
  const std::string flip =
      "msgctxt \"Flip\"\nmsgid \"Potrvá {seconds}.\"\nmsgstr \"It lasts {seconds}.\"\n\n";
  const std::string seconds =
      "msgctxt \"Seconds\"\nmsgid \"{n} sekunda\"\nmsgid_plural \"{n} sekund\"\n"
      "msgstr[0] \"{n} second\"\nmsgstr[1] \"{n} seconds\"\n\n";
  struct Case {
    const char* fault;
    std::string body;  // the English file after its header
    const char* told;  // what the check must say
  };
  // An empty `told` means the check must report nothing. The "older Czech text" case keeps the
  // msgctxt but changes the msgid, so the entry is matched by name and its source text no longer
  // agrees.
  const Case cases[] = {
      {"complete", caption + flip + seconds, ""},
      {"a message missing", caption + seconds, "Flip (in en): missing"},
      {"untranslated",
       caption + seconds + "msgctxt \"Flip\"\nmsgid \"Potrvá {seconds}.\"\nmsgstr \"\"\n",
       "Flip (in en): untranslated"},
      {"a placeholder renamed",
       caption + seconds +
           "msgctxt \"Flip\"\nmsgid \"Potrvá {seconds}.\"\nmsgstr \"It lasts {time}.\"\n",
       "Flip (in en): placeholders of \"It lasts {time}.\" differ from the Czech text's "
       "({seconds})"},
      {"a placeholder left out",
       caption + seconds + "msgctxt \"Flip\"\nmsgid \"Potrvá {seconds}.\"\nmsgstr \"It lasts.\"\n",
       "placeholders of \"It lasts.\" differ"},
      {"a placeholder in one plural form only",
       caption + flip +
           "msgctxt \"Seconds\"\nmsgid \"{n} sekunda\"\nmsgid_plural \"{n} sekund\"\n"
           "msgstr[0] \"one second\"\nmsgstr[1] \"{n} seconds\"\n",
       "Seconds (in en): placeholders of form 0 \"one second\" differ"},
      {"too few plural forms",
       caption + flip +
           "msgctxt \"Seconds\"\nmsgid \"{n} sekunda\"\nmsgid_plural \"{n} sekund\"\n"
           "msgstr[0] \"{n} seconds\"\n",
       "Seconds (in en): must have 2 forms"},
      {"fuzzy", caption + seconds + "#, fuzzy\n" + flip, "Flip (in en): marked fuzzy"},
      {"an older Czech text",
       caption + seconds +
           "msgctxt \"Flip\"\nmsgid \"Impuls potrvá {seconds}.\"\nmsgstr \"It lasts {seconds}.\"\n",
       "Flip (in en): translated from an older Czech text"},
      {"a message the Czech file lacks",
       caption + flip + seconds + "msgctxt \"Gone\"\nmsgid \"Pryč\"\nmsgstr \"Gone\"\n",
       "Gone is not a message of po/cs.po"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    std::vector<std::string> read;
    // Every case gets the same English header and must read without problems, because these faults
    // belong to the translation, not to the file's syntax.
    const PoFile english = Parse("po/en.po", Header("en", kEnglishForms) + c.body, &read);
    ASSERT_TRUE(read.empty()) << Joined(read);
    const std::string told = Joined(CheckTranslation(czech, english));
    if (c.told[0] == '\0') {
      EXPECT_EQ(told, "");
    } else {
      EXPECT_NE(told.find(c.told), std::string::npos) << told;
      // With one newline, at the end, exactly one problem was told, so a fault cannot hide behind
      // further reports.
      EXPECT_EQ(told.find('\n'), told.size() - 1) << "one problem only: " << told;
    }
  }
}

// Each text is one the reader must refuse. Only the presence of the expected phrase is checked,
// not how many problems are told. Plural=n with nplurals=2 is refused because n = 2 gives form 2,
// beyond forms 0 and 1.
TEST(CatalogueCheck, RefusesAFileItCannotUse) {
  struct Case {
    const char* fault;
    std::string text;
    const char* told;
  };
  const Case cases[] = {
      {"no plural rule", "msgid \"\"\nmsgstr \"\"\n\"Language: en\\n\"\n", "no Plural-Forms"},
      {"a rule beyond the forms", Header("en", "nplurals=2; plural=n;"),
       "the rule gives form 2 for 2"},
      {"a rule that is no expression", Header("en", "nplurals=2; plural=(n != 1;"), "expected ')'"},
      {"named after another language", Header("sk", kEnglishForms), "must be named sk.po"},
      {"a message without a name", Header("en", kEnglishForms) + "msgid \"Okno\"\nmsgstr \"W\"\n",
       "has no msgctxt"},
      {"a name twice",
       Header("en", kEnglishForms) +
           "msgctxt \"A\"\nmsgid \"a\"\nmsgstr \"a\"\n\nmsgctxt \"A\"\nmsgid \"b\"\nmsgstr \"b\"\n",
       "A appears twice"},
      {"a broken string", Header("en", kEnglishForms) + "msgctxt \"A\"\nmsgid \"a\nmsgstr \"a\"\n",
       "is not a quoted string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    std::vector<std::string> problems;
    // The parsed file is discarded. Only the problems matter here.
    Parse("po/en.po", c.text, &problems);
    const std::string told = Joined(problems);
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
  }
}

// The quoted strings after an empty msgid join into one, and \\n and \\\" become a newline and a
// quote. The #. line becomes the comment, while the #: reference does not. The header supplies the
// separator and the three plural forms.
TEST(CatalogueCheck, ReadsContinuedStringsAndEscapes) {
  std::vector<std::string> problems;
  const PoFile file = Parse("po/cs.po",
                            Header("cs", kCzechForms) +
                                "#. A comment\n#: a reference\nmsgctxt \"Long\"\nmsgid \"\"\n"
                                "\"first line\\n\"\n\"second \\\"quoted\\\"\"\nmsgstr \"\"\n"
                                "\"first line\\n\"\n\"second \\\"quoted\\\"\"\n",
                            &problems);
  ASSERT_TRUE(problems.empty()) << Joined(problems);
  ASSERT_EQ(file.entries.size(), 1u);
  EXPECT_EQ(file.entries[0].strs[0], "first line\nsecond \"quoted\"");
  EXPECT_EQ(file.entries[0].comment, "A comment");
  EXPECT_EQ(file.decimal_point, ",");
  EXPECT_EQ(file.plural_count, 3);
}

// The plural rule as the program runs it (postfix, evaluated by the texts' library) picks the
// same form as the .po's own expression, for the catalogue's languages and for rules of other
// languages a translator may bring.
TEST(PluralRule, TheProgramsFormIsTheExpressionsForm) {
  // These hand-written rules cover nested conditionals, modulo, && and ||, negation and arithmetic
  // precedence. The rules of the three shipped files are added to them below.
  std::vector<std::string> rules = {
      "(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2",
      "(n != 1)",
      "0",
      "n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2",
      "(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)",
      "!(n > 1) || n - 2 * 3 + 4 / 2 == 1",
  };
  for (const char* tag : {"cs", "sk", "en"}) {
    // Reads the whole shipped file from the directory the build names in MONOSTABIL_PO_DIR.
    std::ifstream in(std::string(MONOSTABIL_PO_DIR) + "/" + tag + ".po");
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    const PoFile file = ParsePo(std::string("po/") + tag + ".po", text.str(), &problems);
    ASSERT_TRUE(problems.empty()) << Joined(problems);
    const std::string value = file.header.at("Plural-Forms");
    // The search for "plural=" starts past "nplurals=" (9 characters), so it cannot match inside
    // "nplurals", and +7 skips "plural=". For "nplurals=2; plural=(n != 1);" this gives "(n !=
    // 1);", and pop_back then removes the ';'.
    rules.push_back(value.substr(value.find("plural=", value.find("nplurals") + 9) + 7));
    rules.back().pop_back();  // the ';'
  }
  for (const std::string& expression : rules) {
    SCOPED_TRACE(expression);
    std::string error;
    const auto rule = ParsePluralRule(expression, &error);
    ASSERT_NE(rule, nullptr) << error;
    const std::string postfix = rule->Postfix();
    // Both evaluations must agree for every n from 0 to 1000, which passes through the %10 and
    // %100 branches many times.
    for (int64_t n = 0; n <= 1000; ++n) {
      ASSERT_EQ(EvaluatePluralRule(postfix, n), rule->Evaluate(n))
          << "n = " << n << ": " << postfix;
    }
  }
}

TEST(PluralRule, CzechFormsByNumber) {
  std::string error;
  const auto rule = ParsePluralRule("(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2", &error);
  ASSERT_NE(rule, nullptr) << error;
  // Pairs are (n, form). 22 gives form 2 because the Czech rule compares n itself, not its last
  // digit.
  const std::pair<int64_t, int64_t> forms[] = {{0, 2}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {22, 2}};
  for (const auto& [n, form] : forms) {
    EXPECT_EQ(rule->Evaluate(n), form) << n;
  }
}

}  // namespace
}  // namespace monostabil
