// Every text the program shows or says, in one language, read from the table the catalogue tool
// compiled from po/<language>.po at build time: no run-time library, no files. Code asks for a
// message by its name (Msg::kWindowCaption, the msgctxt of the .po files), fills its
// placeholders ({seconds}) by name, and picks the form that agrees with a number by the
// language's own plural rule.
//
// A table is one string: records separated by U+001E, the fields of a record by U+001F. The
// first record is the language: its tag ("sk"), its own name, its decimal separator, the form
// a number with decimals takes, its plural rule in postfix form ("n 1 #", each operator one
// character: l for <=, g for >=, = for ==, # for !=, & for &&, | for ||), the number of
// messages and the checksum of their names. Each further record is one message, in the order
// of Msg: its text, or its forms for 1, 2, ... as the plural rule numbers them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "texts/message_ids.h"

namespace monostabil {

// A value for the placeholder {name}.
struct TextArg {
  std::string_view name;
  std::string_view value;
};

// A text with each {name} replaced by the value of that name; a placeholder with no value
// stays as it is.
std::string FillPlaceholders(std::string_view text, std::initializer_list<TextArg> args);

// Evaluates a plural rule in postfix form for n: "n 1 #" (n != 1) gives 0 for 1 and 1
// otherwise. A rule it cannot read gives 0, the first form.
int64_t EvaluatePluralRule(std::string_view postfix, int64_t n);

class Texts {
 public:
  // Reads a table for the messages of this program; nullptr, with the reason, for text that is
  // no such table (another program's messages, a damaged copy). The table must outlive the
  // Texts.
  static std::unique_ptr<Texts> Read(std::string_view table, std::string* error);

  // "cs", "sk", "en".
  std::string_view Tag() const { return tag_; }
  // The language's name in itself: "Čeština".
  std::string_view NativeName() const { return native_name_; }

  // A message, its placeholders filled.
  std::string Get(Msg id, std::initializer_list<TextArg> args = {}) const;
  // A message that agrees with a whole number: the form the plural rule picks for n, with {n}
  // the number.
  std::string Count(Msg id, int64_t n) const;
  // The same with a number in tenths: a whole number as Count; otherwise the form the language
  // gives a number with decimals ("10,4 sekundy", "10.4 seconds"), {n} with one decimal.
  std::string Tenths(Msg id, int64_t tenths) const;
  // A number in tenths with one decimal and the language's separator: "10,4", "10.4", "10,0".
  std::string Decimal(int64_t tenths) const;

 private:
  Texts() = default;
  std::string_view Form(Msg id, int64_t form) const;

  std::string_view tag_;
  std::string_view native_name_;
  std::string_view decimal_point_;
  int64_t decimal_form_ = 0;
  std::string_view plural_rule_;
  // The messages' records, in the order of Msg: each a text, or its forms separated by U+001F.
  // A text is looked up by walking them: the program asks for a text only when something
  // changes, and the records are a few kilobytes.
  std::string_view messages_;
};

// The languages compiled into this program, Czech, the default, first.
const std::vector<const Texts*>& CompiledLanguages();
// Czech: the program's own texts.
const Texts& DefaultTexts();
// The compiled language of a tag ("sk"); nullptr for one the program does not have.
const Texts* FindLanguage(std::string_view tag);

}  // namespace monostabil
