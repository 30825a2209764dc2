/*
 * Reads gettext .po files into PoFile entries, checks a translation against the Czech source file,
 * and compiles the table the program loads. PoReader walks the text line by line and gathers lines
 * into one pending entry. Finish files that entry when a blank line, a later entry's comment or
 * keyword, or the end of the text closes it; the entry with empty msgctxt and msgid becomes the
 * header. The Plural-Forms expression goes through RuleParser into a tree of PluralRule nodes,
 * which can be evaluated or printed in postfix. EntryProblem decides whether a translated entry
 * may stand for the Czech one, for the checks, the table and TextOf alike.
 */
#include "po_catalogue.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace monostabil {
namespace {

// ---- Plural rules ----

class Number final : public PluralRule {
 public:
  explicit Number(int64_t value) : value_(value) {}
  // Ignores n, because a literal has the same value for every count.
  int64_t Evaluate(int64_t) const override { return value_; }
  std::string Postfix() const override { return std::to_string(value_); }

 private:
  int64_t value_;
};

class VariableN final : public PluralRule {
 public:
  int64_t Evaluate(int64_t n) const override { return n; }
  std::string Postfix() const override { return "n"; }
};

class Not final : public PluralRule {
 public:
  explicit Not(std::unique_ptr<PluralRule> operand) : operand_(std::move(operand)) {}
  // Uses C's truth: any nonzero operand gives 0, and zero gives 1.
  int64_t Evaluate(int64_t n) const override { return operand_->Evaluate(n) == 0 ? 1 : 0; }
  // Gives "n 1 = !" for !(n==1). The "!" cannot be confused with "!=", because that operator
  // prints as "#".
  std::string Postfix() const override { return operand_->Postfix() + " !"; }

 private:
  std::unique_ptr<PluralRule> operand_;
};

class Binary final : public PluralRule {
 public:
  Binary(std::string op, std::unique_ptr<PluralRule> left, std::unique_ptr<PluralRule> right)
      : op_(std::move(op)), left_(std::move(left)), right_(std::move(right)) {}
  // Both sides are evaluated before the operator is chosen, so && and || do not short-circuit.
  // Comparisons yield 0 or 1.
  int64_t Evaluate(int64_t n) const override {
    const int64_t a = left_->Evaluate(n);
    const int64_t b = right_->Evaluate(n);
    if (op_ == "*")
      return a * b;
    // A division by zero gives 0 here and in the program alike.
    if (op_ == "/")
      return b == 0 ? 0 : a / b;
    if (op_ == "%")
      return b == 0 ? 0 : a % b;
    if (op_ == "+")
      return a + b;
    if (op_ == "-")
      return a - b;
    if (op_ == "<")
      return a < b;
    if (op_ == "<=")
      return a <= b;
    if (op_ == ">")
      return a > b;
    if (op_ == ">=")
      return a >= b;
    if (op_ == "==")
      return a == b;
    if (op_ == "!=")
      return a != b;
    if (op_ == "&&")
      return a != 0 && b != 0;
    // The parser builds Binary only from kLevels, and every other operator there is matched above,
    // so "||" is the one left.
    return a != 0 || b != 0;  // ||
  }
  // Each operator as the one character the program reads (texts/texts.h).
  std::string Postfix() const override {
    // Two-character operators become one character, and single-character ones such as "<" and "+"
    // pass through unchanged; for example, n>=2 gives "n 2 g".
    static const std::map<std::string, std::string> kCodes = {
        {"<=", "l"}, {">=", "g"}, {"==", "="}, {"!=", "#"}, {"&&", "&"}, {"||", "|"}};
    const auto code = kCodes.find(op_);
    return left_->Postfix() + " " + right_->Postfix() + " " +
           (code != kCodes.end() ? code->second : op_);
  }

 private:
  std::string op_;
  std::unique_ptr<PluralRule> left_;
  std::unique_ptr<PluralRule> right_;
};

class Choice final : public PluralRule {
 public:
  Choice(std::unique_ptr<PluralRule> condition, std::unique_ptr<PluralRule> yes,
         std::unique_ptr<PluralRule> no)
      : condition_(std::move(condition)), yes_(std::move(yes)), no_(std::move(no)) {}
  int64_t Evaluate(int64_t n) const override {
    return condition_->Evaluate(n) != 0 ? yes_->Evaluate(n) : no_->Evaluate(n);
  }
  std::string Postfix() const override {
    // For example, "n==1 ? 0 : 1" gives "n 1 = 0 1 ?".
    return condition_->Postfix() + " " + yes_->Postfix() + " " + no_->Postfix() + " ?";
  }

 private:
  std::unique_ptr<PluralRule> condition_;
  std::unique_ptr<PluralRule> yes_;
  std::unique_ptr<PluralRule> no_;
};

// Recursive descent over C's precedence, lowest first: ?:, ||, &&, == !=, < <= > >=, + -,
// * / %, !.
class RuleParser {
 public:
  // Keeps only a view of the text, so the text must outlive the parser; ParsePluralRule uses the
  // parser within one call.
  explicit RuleParser(std::string_view text) : text_(text) {}

  // Writes *error only on failure, with a column counted from 1. For "n==1 )", the ")" left over
  // after the whole expression gives "unexpected ')' at column 6".
  std::unique_ptr<PluralRule> Parse(std::string* error) {
    auto rule = ParseChoice();
    SkipSpaces();
    // A null rule already has its error recorded, so only a rule that parsed but left text behind
    // adds one here.
    if (rule && at_ != text_.size()) {
      Fail("unexpected '" + std::string(text_.substr(at_, 1)) + "'");
    }
    if (!error_.empty()) {
      *error = error_ + " at column " + std::to_string(error_at_ + 1) + " of \"" +
               std::string(text_) + "\"";
      return nullptr;
    }
    return rule;
  }

 private:
  using Rule = std::unique_ptr<PluralRule>;

  void SkipSpaces() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) {
      ++at_;
    }
  }
  // Skips spaces before comparing, and at_ stays past them even when the token does not match.
  bool Take(std::string_view token) {
    SkipSpaces();
    if (text_.substr(at_, token.size()) != token) {
      return false;
    }
    // "<" must not take the start of "<=", nor "!" that of "!=".
    const std::string_view rest = text_.substr(at_ + token.size());
    // "<=" and ">=" sit a level below "<" and ">", so in "n<=4" the "<" level is tried first and
    // would otherwise take "<" and leave "=4".
    if ((token == "<" || token == ">" || token == "!") && !rest.empty() && rest[0] == '=') {
      return false;
    }
    at_ += token.size();
    return true;
  }
  // Keeps only the first failure and where it happened; later failures in the unwinding recursion
  // change nothing.
  void Fail(const std::string& what) {
    if (error_.empty()) {
      error_ = what;
      error_at_ = at_;
    }
  }

  // Both branches recurse into ParseChoice, so "a ? b : c ? d : e" nests to the right as a ? b :
  // (c ? d : e).
  Rule ParseChoice() {
    Rule condition = ParseBinary(0);
    if (!condition || !Take("?")) {
      return condition;
    }
    Rule yes = ParseChoice();
    if (!Take(":")) {
      Fail("expected ':'");
      return nullptr;
    }
    Rule no = ParseChoice();
    if (!yes || !no) {
      return nullptr;
    }
    return std::make_unique<Choice>(std::move(condition), std::move(yes), std::move(no));
  }

  // The binary operators by level, lowest first.
  static constexpr std::string_view kLevels[][3] = {
      {"||", "", ""}, {"&&", "", ""}, {"==", "!=", ""}, {"<=", ">=", ""},
      {"<", ">", ""}, {"+", "-", ""}, {"*", "/", "%"},
  };
  static constexpr size_t kLevelCount = sizeof kLevels / sizeof kLevels[0];

  // Each level takes its operands from the next level up, and at kLevelCount it drops to unary.
  // The loop makes chains associate to the left: "n - 1 - 2" is (n-1)-2.
  Rule ParseBinary(size_t level) {
    if (level == kLevelCount) {
      return ParseUnary();
    }
    Rule left = ParseBinary(level + 1);
    while (left) {
      std::string_view op;
      for (std::string_view candidate : kLevels[level]) {
        if (!candidate.empty() && Take(candidate)) {
          op = candidate;
          break;
        }
      }
      if (op.empty()) {
        break;
      }
      Rule right = ParseBinary(level + 1);
      // A missing right operand has recorded its own error, so the partly built tree is dropped.
      if (!right) {
        return nullptr;
      }
      left = std::make_unique<Binary>(std::string(op), std::move(left), std::move(right));
    }
    return left;
  }

  // "!" recurses, so "!!n" nests two Not nodes. Parentheses restart at the lowest level and return
  // the inner tree with no node of their own.
  Rule ParseUnary() {
    if (Take("!")) {
      Rule operand = ParseUnary();
      return operand ? std::make_unique<Not>(std::move(operand)) : nullptr;
    }
    SkipSpaces();
    if (Take("(")) {
      Rule inner = ParseChoice();
      if (!Take(")")) {
        Fail("expected ')'");
        return nullptr;
      }
      return inner;
    }
    if (Take("n")) {
      return std::make_unique<VariableN>();
    }
    // from_chars accepts a leading minus, so "-1" here is a Number. A value outside int64 range
    // fails and is reported as an unexpected character.
    int64_t value = 0;
    const char* begin = text_.data() + at_;
    const auto [end, ec] = std::from_chars(begin, text_.data() + text_.size(), value);
    if (ec != std::errc() || end == begin) {
      // At the end of the text, as in "n ==", the message says the expression ends too soon.
      Fail(at_ < text_.size() ? "unexpected '" + std::string(text_.substr(at_, 1)) + "'"
                              : "the expression ends too soon");
      return nullptr;
    }
    at_ += static_cast<size_t>(end - begin);
    return std::make_unique<Number>(value);
  }

  std::string_view text_;
  size_t at_ = 0;
  std::string error_;
  size_t error_at_ = 0;
};

// ---- .po files ----

std::string Trim(std::string_view text) {
  // Strips carriage returns too, so files with CRLF line ends read like LF ones; spaces inside the
  // text are kept.
  const size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) {
    return "";
  }
  const size_t end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

// A quoted string of the file, its escapes read; false when it is not one.
bool Unquote(std::string_view text, std::string* out) {
  const std::string quoted = Trim(text);
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
    return false;
  }
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    char ch = quoted[i];
    if (ch == '"') {
      return false;
    }
    if (ch == '\\') {
      // A backslash just before the closing quote would escape that quote, so the string is not
      // closed.
      if (i + 2 >= quoted.size()) {
        return false;
      }
      switch (quoted[++i]) {
        case 'n':
          ch = '\n';
          break;
        case 't':
          ch = '\t';
          break;
        case '\\':
          ch = '\\';
          break;
        case '"':
          ch = '"';
          break;
        default:
          return false;
      }
    }
    out->push_back(ch);
  }
  return true;
}

// Writes entries and header fields straight into the PoFile it is given; problems_ must not be
// null.
class PoReader {
 public:
  PoReader(PoFile& file, std::vector<std::string>* problems) : file_(file), problems_(problems) {}

  void Read(std::string_view text) {
    int line_number = 0;
    size_t start = 0;
    // Using <= reads a last line that has no newline, and a text ending in "\n" yields one final
    // empty line. For example, "a\nb" gives "a" then "b", and "a\n" gives "a" then "".
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) {
        end = text.size();
      }
      ++line_number;
      ReadLine(text.substr(start, end - start), line_number);
      start = end + 1;
    }
    Finish();
  }

 private:
  void Problem(int line, const std::string& what) {
    problems_->push_back(file_.name + ":" + std::to_string(line) + ": " + what);
  }

  // Does nothing when no entry is pending, so runs of blank lines are harmless.
  void Finish() {
    if (!started_) {
      return;
    }
    started_ = false;
    target_ = nullptr;
    if (!has_str_) {
      Problem(entry_.line, "the entry has no msgstr");
      entry_ = {};
      return;
    }
    has_str_ = false;
    // Both names empty marks the header, whose fields are the first msgstr.
    if (entry_.context.empty() && entry_.id.empty()) {
      ReadHeader(entry_.strs.empty() ? "" : entry_.strs[0], entry_.line);
    } else if (entry_.context.empty()) {
      Problem(entry_.line, "the message \"" + entry_.id + "\" has no msgctxt to name it by");
    } else if (file_.Find(entry_.context) != nullptr) {
      Problem(entry_.line, "the message " + entry_.context + " appears twice");
    } else {
      // Entries are stored only with a nonempty msgctxt and at least one msgstr, which later code
      // relies on.
      file_.entries.push_back(std::move(entry_));
    }
    entry_ = {};
  }

  // Records the entry's first line, its first comment if comments come before it, so problems
  // point to where the entry begins.
  void Start(int line) {
    if (!started_) {
      started_ = true;
      entry_.line = line;
    }
  }

  void ReadLine(std::string_view raw, int line) {
    const std::string text = Trim(raw);
    if (text.empty()) {
      Finish();
      return;
    }
    if (text[0] == '#') {
      // Comments belong to the entry that follows; one after a msgstr starts the next entry.
      if (has_str_) {
        Finish();
      }
      // Handles obsolete "#~" lines after any Finish, but they never start an entry.
      if (text.rfind("#~", 0) == 0) {
        return;  // an obsolete entry
      }
      Start(line);
      if (text.rfind("#.", 0) == 0) {
        // Joins consecutive "#." lines with newlines: "#. a" and "#. b" give "a\nb". Other comment
        // kinds start the entry but store nothing.
        entry_.comment += (entry_.comment.empty() ? "" : "\n") + Trim(text.substr(2));
      } else if (text.rfind("#,", 0) == 0 && text.find("fuzzy") != std::string::npos) {
        entry_.fuzzy = true;
      }
      return;
    }
    if (text[0] == '"') {
      // target_ is null after an unknown keyword or after Finish, so a string there continues
      // nothing.
      if (target_ == nullptr || !Unquote(text, target_)) {
        Problem(line, "a string that continues nothing, or is not quoted right");
      }
      return;
    }
    const size_t space = text.find_first_of(" \t");
    const std::string keyword = text.substr(0, space);
    // rest keeps its leading space, which Unquote's Trim removes.
    const std::string rest = space == std::string::npos ? "" : text.substr(space);
    // A msgctxt or msgid after a msgstr starts the next entry even without a blank line between
    // them.
    if ((keyword == "msgctxt" || keyword == "msgid") && has_str_) {
      Finish();
    }
    Start(line);
    if (keyword == "msgctxt") {
      target_ = &entry_.context;
    } else if (keyword == "msgid") {
      target_ = &entry_.id;
    } else if (keyword == "msgid_plural") {
      entry_.plural = true;
      target_ = &entry_.id_plural;
    } else if (keyword == "msgstr" || keyword.rfind("msgstr[", 0) == 0) {
      // atoi stops at the ']', so "msgstr[2]" gives 2. Forms must come as 0, 1, 2 and so on, and a
      // plain msgstr belongs only to a singular entry. A form out of place is still stored, and
      // the later check compares the count of forms.
      const size_t index = keyword == "msgstr" ? 0 : static_cast<size_t>(std::atoi(&keyword[7]));
      if (index != entry_.strs.size() || (keyword == "msgstr") == entry_.plural) {
        Problem(line, keyword + " out of place");
      }
      entry_.strs.emplace_back();
      target_ = &entry_.strs.back();
      has_str_ = true;
    } else {
      Problem(line, "unknown keyword " + keyword);
      target_ = nullptr;
      return;
    }
    // The keyword's string is cleared first, so a repeated keyword replaces its string and does
    // not append to it.
    target_->clear();
    if (!Unquote(rest, target_)) {
      Problem(line, "the text after " + keyword + " is not a quoted string");
    }
    // CompiledTable separates records with \x1e and fields with \x1f, so a text holding either
    // would shift the table's layout.
    if (target_->find_first_of("\x1e\x1f") != std::string::npos) {
      Problem(line, "a text holds a control character the compiled table keeps for itself");
    }
  }

  void ReadHeader(const std::string& text, int line) {
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) {
        end = text.size();
      }
      const std::string field = text.substr(start, end - start);
      const size_t colon = field.find(':');
      if (colon != std::string::npos) {
        // Splits at the first colon only, so a value may hold colons. A line without a colon is
        // skipped, and a repeated name keeps the last value.
        file_.header[Trim(field.substr(0, colon))] = Trim(field.substr(colon + 1));
      }
      start = end + 1;
    }
    const auto field = [&](const char* name) -> std::string {
      const auto found = file_.header.find(name);
      if (found == file_.header.end() || found->second.empty()) {
        Problem(line, std::string("the header has no ") + name);
        return "";
      }
      return found->second;
    };
    file_.tag = field("Language");
    file_.native_name = field("X-Language-Name");
    file_.decimal_point = field("X-Decimal-Separator");
    ReadPluralForms(field("Plural-Forms"), line);
    const std::string decimal_form = field("X-Decimal-Plural");
    // An absent field has already been reported and gives form 0.
    file_.decimal_form = decimal_form.empty() ? 0 : std::atoi(decimal_form.c_str());
    if (file_.plural_count > 0 &&
        (file_.decimal_form < 0 || file_.decimal_form >= file_.plural_count)) {
      Problem(line, "X-Decimal-Plural names no form of the " + std::to_string(file_.plural_count) +
                        " forms");
    }
    // The file is named after its language: po/sk.po holds Slovak.
    const std::string stem = file_.name.substr(file_.name.find_last_of('/') + 1);
    if (!file_.tag.empty() && stem != file_.tag + ".po") {
      Problem(line, "the file of Language " + file_.tag + " must be named " + file_.tag + ".po");
    }
  }

  void ReadPluralForms(const std::string& value, int line) {
    if (value.empty()) {
      return;
    }
    const size_t count_at = value.find("nplurals=");
    // Searching after "nplurals=" keeps the "plural=" inside "nplurals=" from matching. In
    // "nplurals=2; plural=n != 1;", count_at is 0, rule_at is 12, and the expression becomes "n !=
    // 1" once the trailing ';' goes.
    const size_t rule_at = value.find("plural=", count_at == std::string::npos ? 0 : count_at + 9);
    if (count_at == std::string::npos || rule_at == std::string::npos) {
      Problem(line, "Plural-Forms must give nplurals= and plural=");
      return;
    }
    file_.plural_count = std::atoi(value.c_str() + count_at + 9);
    std::string expression = Trim(value.substr(rule_at + 7));
    while (!expression.empty() && expression.back() == ';') {
      expression.pop_back();
    }
    std::string error;
    file_.plural_rule = ParsePluralRule(expression, &error);
    if (!file_.plural_rule) {
      Problem(line, "Plural-Forms: " + error);
      return;
    }
    if (file_.plural_count < 1) {
      Problem(line, "Plural-Forms: nplurals must be at least 1");
      return;
    }
    // Every count the program can say must pick one of the forms.
    for (int64_t n = 0; n <= 1000; ++n) {
      const int64_t form = file_.plural_rule->Evaluate(n);
      if (form < 0 || form >= file_.plural_count) {
        Problem(line, "Plural-Forms: the rule gives form " + std::to_string(form) + " for " +
                          std::to_string(n) + ", not one of the " +
                          std::to_string(file_.plural_count) + " forms");
        return;
      }
    }
  }

  // entry_ is the pending entry. started_ says an entry is pending, and has_str_ says it has
  // reached a msgstr. target_ points into entry_ at the string continuation lines extend, so
  // Finish clears it before entry_ is moved or reset.
  PoFile& file_;
  std::vector<std::string>* problems_;
  PoEntry entry_;
  bool started_ = false;
  bool has_str_ = false;
  std::string* target_ = nullptr;
};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Whether a translation's entry can stand for the source's: present, reviewed, from the same
// Czech text, with its forms; the problem otherwise ("" when it can).
std::string EntryProblem(const PoFile& source, const PoEntry& czech, const PoFile& translation,
                         const PoEntry* entry) {
  if (entry == nullptr) {
    return "missing";
  }
  if (entry->fuzzy) {
    return "marked fuzzy: check the translation and remove the mark";
  }
  if (entry->id != czech.id || entry->id_plural != czech.id_plural) {
    return "translated from an older Czech text: msgid " + Quoted(entry->id) + " is now " +
           Quoted(czech.id);
  }
  // A plural entry needs as many forms as the translation's nplurals, so with nplurals=2 it needs
  // msgstr[0] and msgstr[1].
  const size_t forms = czech.plural ? static_cast<size_t>(translation.plural_count) : 1;
  if (entry->plural != czech.plural || entry->strs.size() != forms) {
    return "must have " + std::to_string(forms) + (forms == 1 ? " form" : " forms");
  }
  // Every form must match the sorted list from the Czech first msgstr exactly, repeats included,
  // and the msgid is used when there is no msgstr.
  const std::vector<std::string> wanted =
      Placeholders(czech.strs.empty() ? czech.id : czech.strs[0]);
  for (size_t k = 0; k < entry->strs.size(); ++k) {
    const std::string& text = entry->strs[k];
    const std::string form = czech.plural ? " form " + std::to_string(k) : "";
    if (text.empty()) {
      return "untranslated" + form;
    }
    if (Placeholders(text) != wanted) {
      std::string list;
      for (const std::string& p : wanted) {
        list += (list.empty() ? "" : " ") + p;
      }
      return "placeholders of" + form + " " + Quoted(text) + " differ from the Czech text's (" +
             (list.empty() ? "none" : list) + ")";
    }
  }
  // Applies only when the source is checked against itself; strs[0] exists because Finish stores
  // no entry without a msgstr.
  if (&source == &translation && !czech.plural && czech.strs[0] != czech.id) {
    return "the Czech text must be its msgid";
  }
  return "";
}

}  // namespace

// Each call builds a fresh parser, so its error state starts empty.
std::unique_ptr<PluralRule> ParsePluralRule(std::string_view expression, std::string* error) {
  return RuleParser(expression).Parse(error);
}

// Searches in file order and returns the first match. Stored entries never have an empty name, so
// Find("") gives nullptr.
const PoEntry* PoFile::Find(std::string_view context) const {
  for (const PoEntry& entry : entries) {
    if (entry.context == context) {
      return &entry;
    }
  }
  return nullptr;
}

PoFile ParsePo(std::string_view name, std::string_view text, std::vector<std::string>* problems) {
  PoFile file;
  file.name = std::string(name);
  PoReader(file, problems).Read(text);
  // A header present but without Language has already been reported by ReadHeader. This adds a
  // problem only when no header field was read at all.
  if (file.tag.empty() && file.header.empty()) {
    problems->push_back(file.name + ": the file has no header (msgid \"\" with its fields)");
  }
  return file;
}

std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> found;
  for (size_t at = 0; at < text.size(); ++at) {
    const char open = text[at];
    if (open != '{' && open != '<') {
      continue;
    }
    // Takes everything up to the first matching closer, so "{a{b}" yields one item "{a{b}". An
    // opener without its closer ends the scan.
    const size_t end = text.find(open == '{' ? '}' : '>', at);
    if (end == std::string_view::npos) {
      break;
    }
    found.emplace_back(text.substr(at, end - at + 1));
    at = end;
  }
  // Sorting makes order differences between languages harmless: "<kbd>Esc</kbd> {n}" gives
  // "</kbd>", "<kbd>", "{n}".
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> CheckTranslation(const PoFile& source, const PoFile& translation) {
  std::vector<std::string> problems;
  for (const PoEntry& czech : source.entries) {
    const PoEntry* entry = translation.Find(czech.context);
    const std::string problem = EntryProblem(source, czech, translation, entry);
    if (!problem.empty()) {
      // Points at the translation's entry when it exists, otherwise at the Czech one, in
      // "file:line: Name (in tag): problem" form.
      const int line = entry != nullptr ? entry->line : czech.line;
      problems.push_back((entry != nullptr ? translation.name : source.name) + ":" +
                         std::to_string(line) + ": " + czech.context + " (in " + translation.tag +
                         "): " + problem);
    }
  }
  // Lists, as a second pass, the messages the source lacks; such messages never reach the compiled
  // table.
  for (const PoEntry& entry : translation.entries) {
    if (source.Find(entry.context) == nullptr) {
      problems.push_back(translation.name + ":" + std::to_string(entry.line) + ": " +
                         entry.context + " is not a message of " + source.name +
                         ": remove it or rename it");
    }
  }
  return problems;
}

std::string CompiledTable(const PoFile& source, const PoFile& translation,
                          const std::vector<std::string>& left_out) {
  constexpr char kRecord = '\x1e';
  constexpr char kField = '\x1f';
  // The header fields are the tag, native name, decimal point, decimal form, postfix rule ("0"
  // with no rule), message count and checksum, separated by \x1f.
  std::string table =
      translation.tag + kField + translation.native_name + kField + translation.decimal_point +
      kField + std::to_string(translation.decimal_form) + kField +
      (translation.plural_rule ? translation.plural_rule->Postfix() : "0") + kField +
      std::to_string(source.entries.size()) + kField + std::to_string(MessageNamesChecksum(source));
  for (const PoEntry& czech : source.entries) {
    // The record mark comes before the left-out test, so a left-out message is an empty record and
    // later records keep their positions.
    table += kRecord;
    const auto begins = [&](const std::string& prefix) {
      return czech.context.rfind(prefix, 0) == 0;
    };
    if (std::any_of(left_out.begin(), left_out.end(), begins)) {
      continue;
    }
    const PoEntry* entry = translation.Find(czech.context);
    // An empty problem means entry is not null, because a null entry gives "missing". The fallback
    // writes the Czech entry's forms.
    const PoEntry& used = EntryProblem(source, czech, translation, entry).empty() ? *entry : czech;
    for (size_t k = 0; k < used.strs.size(); ++k) {
      table += (k == 0 ? "" : std::string(1, kField)) + used.strs[k];
    }
  }
  return table;
}

uint32_t MessageNamesChecksum(const PoFile& source) {
  // FNV-1a over the names, each ended by a newline.
  uint32_t hash = 2166136261u;
  for (const PoEntry& entry : source.entries) {
    // The newline ends each name, so "ab","c" and "a","bc" hash differently. Only names count, so
    // a change of text keeps the checksum, while adding, removing, renaming or reordering messages
    // changes it.
    for (const char ch : entry.context + "\n") {
      hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
    }
  }
  return hash;
}

std::string TextOf(const PoFile& source, const PoFile& translation, std::string_view context) {
  const PoEntry* czech = source.Find(context);
  if (czech == nullptr) {
    return "";
  }
  const PoEntry* entry = translation.Find(context);
  // Uses the same fallback as CompiledTable, so the text returned is the one the table would hold
  // first.
  const PoEntry& used = EntryProblem(source, *czech, translation, entry).empty() ? *entry : *czech;
  return used.strs.empty() ? "" : used.strs[0];
}

}  // namespace monostabil
