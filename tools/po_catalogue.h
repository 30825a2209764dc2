// The translators' catalogue (po/*.po, gettext's format) as the catalogue tool reads it: the
// entries of one file, its plural rule, the checks that tell a translator what is missing or
// wrong against the Czech file, and the compiled table the program reads (texts/texts.h).
//
// Every message is named by its msgctxt (`WindowCaption`), which the program asks for; msgid
// is the Czech text, so a translator sees what to translate and the check sees when the Czech
// text changed under a translation. Placeholders are written {name}; the page's texts may hold
// markup (<kbd>), which a translation keeps as it stands.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace monostabil {

struct PoEntry {
  std::string context;  // msgctxt: the message's name
  std::string id;       // msgid: the Czech text
  std::string id_plural;
  std::vector<std::string> strs;  // msgstr, or msgstr[0], msgstr[1], ...
  bool plural = false;
  bool fuzzy = false;
  std::string comment;  // the "#." lines, joined by newlines
  int line = 0;         // where the entry starts in its file
};

// A plural rule of a Plural-Forms header, parsed: "(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2".
class PluralRule {
 public:
  virtual ~PluralRule() = default;
  virtual int64_t Evaluate(int64_t n) const = 0;
  // The rule in postfix form, tokens separated by spaces and each operator one character
  // ("n 1 = 0 n 2 g n 4 l & 1 2 ? ?"), as the program evaluates it (EvaluatePluralRule in
  // texts/texts.h).
  virtual std::string Postfix() const = 0;
};

// Parses C's expression syntax as Plural-Forms uses it: n, whole numbers, parentheses, ! and
// the binary operators * / % + - < <= > >= == != && || and ?:. nullptr, with the reason, for
// anything else.
std::unique_ptr<PluralRule> ParsePluralRule(std::string_view expression, std::string* error);

struct PoFile {
  std::string name;  // the file's name, for messages
  std::map<std::string, std::string> header;
  std::vector<PoEntry> entries;  // in the file's order, the header left out
  int plural_count = 0;
  std::unique_ptr<PluralRule> plural_rule;
  int decimal_form = 0;       // X-Decimal-Plural: the form a number with decimals takes
  std::string decimal_point;  // X-Decimal-Separator
  std::string tag;            // Language
  std::string native_name;    // X-Language-Name

  const PoEntry* Find(std::string_view context) const;
};

// Reads a file's text; every problem found, each "name:line: what", goes to `problems`, and an
// entry or header it cannot read is left out.
PoFile ParsePo(std::string_view name, std::string_view text, std::vector<std::string>* problems);

// The placeholders and markup of a text, sorted: "{seconds}", "<kbd>", "</kbd>".
std::vector<std::string> Placeholders(std::string_view text);

// What a translator must still do for `translation` against the Czech `source`: each message of
// the source missing, untranslated, marked fuzzy or translated from another Czech text, each
// translation whose placeholders differ from the Czech text's, a plural message with the wrong
// number of forms, and each message the source does not have. For the source itself: its texts
// are its msgids. Empty when the translation is complete.
std::vector<std::string> CheckTranslation(const PoFile& source, const PoFile& translation);

// The compiled table of one language for the program (texts/texts.h describes its layout): the
// messages in the source's order; a message the translation lacks, or that fails its check,
// is the Czech text, so a language half translated still runs. A message whose name begins with
// one of `left_out` is empty: the texts of the page and the packages, which the programs never
// show, need not make them larger.
std::string CompiledTable(const PoFile& source, const PoFile& translation,
                          const std::vector<std::string>& left_out = {});

// A checksum of the source's message names in their order: a table compiled for another list
// of messages is refused by the program.
uint32_t MessageNamesChecksum(const PoFile& source);

// The text of a message in a language, its first form; the Czech one where the translation
// lacks it. Empty for a name the source does not have.
std::string TextOf(const PoFile& source, const PoFile& translation, std::string_view context);

}  // namespace monostabil
