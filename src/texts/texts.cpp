#include "texts/texts.h"

#include <charconv>
#include <cstdlib>

#include "texts/compiled_tables.h"

namespace monostabil {
namespace {

constexpr char kRecordSeparator = '\x1e';
constexpr char kFieldSeparator = '\x1f';

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool ReadNumber(std::string_view text, int64_t* value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return ec == std::errc() && end == text.data() + text.size();
}

int64_t Apply(std::string_view op, int64_t a, int64_t b) {
  if (op == "*")
    return a * b;
  if (op == "/")
    return b == 0 ? 0 : a / b;
  if (op == "%")
    return b == 0 ? 0 : a % b;
  if (op == "+")
    return a + b;
  if (op == "-")
    return a - b;
  if (op == "<")
    return a < b;
  if (op == "<=")
    return a <= b;
  if (op == ">")
    return a > b;
  if (op == ">=")
    return a >= b;
  if (op == "==")
    return a == b;
  if (op == "!=")
    return a != b;
  if (op == "&&")
    return a != 0 && b != 0;
  if (op == "||")
    return a != 0 || b != 0;
  return 0;
}

}  // namespace

std::string FillPlaceholders(std::string_view text, std::initializer_list<TextArg> args) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('{', at);
    const size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      break;
    }
    out.append(text.substr(at, open - at));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const TextArg* arg = nullptr;
    for (const TextArg& candidate : args) {
      if (candidate.name == name) {
        arg = &candidate;
      }
    }
    out.append(arg != nullptr ? arg->value : text.substr(open, close - open + 1));
    at = close + 1;
  }
  out.append(text.substr(at));
  return out;
}

int64_t EvaluatePluralRule(std::string_view postfix, int64_t n) {
  std::vector<int64_t> stack;
  for (const std::string_view token : Split(postfix, ' ')) {
    int64_t value = 0;
    if (token == "n") {
      stack.push_back(n);
    } else if (ReadNumber(token, &value)) {
      stack.push_back(value);
    } else if (token == "!" && !stack.empty()) {
      stack.back() = stack.back() == 0 ? 1 : 0;
    } else if (token == "?" && stack.size() >= 3) {
      const int64_t no = stack.back();
      stack.pop_back();
      const int64_t yes = stack.back();
      stack.pop_back();
      stack.back() = stack.back() != 0 ? yes : no;
    } else if (stack.size() >= 2) {
      const int64_t b = stack.back();
      stack.pop_back();
      stack.back() = Apply(token, stack.back(), b);
    } else {
      return 0;
    }
  }
  return stack.size() == 1 ? stack.back() : 0;
}

std::unique_ptr<Texts> Texts::Read(std::string_view table, std::string* error) {
  const std::vector<std::string_view> records = Split(table, kRecordSeparator);
  const std::vector<std::string_view> language = Split(records[0], kFieldSeparator);
  int64_t count = 0;
  int64_t checksum = 0;
  std::unique_ptr<Texts> texts(new Texts());
  if (language.size() != 7 || !ReadNumber(language[3], &texts->decimal_form_) ||
      !ReadNumber(language[5], &count) || !ReadNumber(language[6], &checksum)) {
    *error = "not a table of texts";
    return nullptr;
  }
  if (count != static_cast<int64_t>(kMessageCount) || checksum != kMessageNamesChecksum ||
      records.size() != kMessageCount + 1) {
    *error = "the texts of " + std::string(language[0]) + " were made for other messages";
    return nullptr;
  }
  texts->tag_ = language[0];
  texts->native_name_ = language[1];
  texts->decimal_point_ = language[2];
  texts->plural_rule_ = language[4];
  for (size_t k = 1; k < records.size(); ++k) {
    texts->messages_.push_back(Split(records[k], kFieldSeparator));
  }
  return texts;
}

std::string_view Texts::Form(Msg id, int64_t form) const {
  const std::vector<std::string_view>& forms = messages_[static_cast<size_t>(id)];
  // A message that fell back to Czech may have another number of forms: the nearest one.
  const auto last = static_cast<int64_t>(forms.size()) - 1;
  return forms[static_cast<size_t>(form < 0 ? 0 : form > last ? last : form)];
}

std::string Texts::Get(Msg id, std::initializer_list<TextArg> args) const {
  return FillPlaceholders(Form(id, 0), args);
}

std::string Texts::Count(Msg id, int64_t n, std::initializer_list<TextArg> args) const {
  const std::string number = std::to_string(n);
  const std::string text =
      FillPlaceholders(Form(id, EvaluatePluralRule(plural_rule_, n)), {{"n", number}});
  return FillPlaceholders(text, args);
}

std::string Texts::Tenths(Msg id, int64_t tenths, std::initializer_list<TextArg> args) const {
  if (tenths % 10 == 0) {
    return Count(id, tenths / 10, args);
  }
  const std::string number = Decimal(tenths);
  return FillPlaceholders(FillPlaceholders(Form(id, decimal_form_), {{"n", number}}), args);
}

std::string Texts::Decimal(int64_t tenths) const {
  return std::to_string(tenths / 10) + std::string(decimal_point_) +
         std::to_string(std::llabs(tenths % 10));
}

const std::vector<const Texts*>& CompiledLanguages() {
  static const std::vector<const Texts*> languages = [] {
    std::vector<const Texts*> read;
    for (const std::string_view table : CompiledTables()) {
      std::string error;
      // The tables were written for this very list of messages: one that cannot be read is a
      // broken build.
      std::unique_ptr<Texts> texts = Texts::Read(table, &error);
      if (!texts) {
        std::abort();
      }
      read.push_back(texts.release());
    }
    return read;
  }();
  return languages;
}

const Texts& DefaultTexts() {
  return *CompiledLanguages().front();
}

const Texts* FindLanguage(std::string_view tag) {
  for (const Texts* texts : CompiledLanguages()) {
    if (texts->Tag() == tag) {
      return texts;
    }
  }
  return nullptr;
}

}  // namespace monostabil
