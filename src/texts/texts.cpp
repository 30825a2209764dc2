#include "texts/texts.h"

#include <algorithm>
#include <cstdlib>

#include "texts/compiled_tables.h"

namespace monostabil {
namespace {

constexpr char kRecordSeparator = '\x1e';
constexpr char kFieldSeparator = '\x1f';

// The part of `text` before the first `separator` (all of it where there is none); `text`
// moves on past it.
std::string_view Take(std::string_view& text, char separator) {
  const size_t at = text.find(separator);
  const std::string_view part = text.substr(0, at);
  text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
  return part;
}

// A whole number in decimal digits; false for anything else.
bool ReadNumber(std::string_view text, int64_t* value) {
  if (text.empty() || text.size() > 18) {
    return false;
  }
  *value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') {
      return false;
    }
    *value = *value * 10 + (digit - '0');
  }
  return true;
}

// One operator of a plural rule in postfix form, each a single character (the catalogue tool
// writes them so): l is <=, g is >=, = is ==, # is !=, & is &&, | is ||.
int64_t Apply(char op, int64_t a, int64_t b) {
  switch (op) {
    case '*':
      return a * b;
    case '/':
      return b == 0 ? 0 : a / b;
    case '%':
      return b == 0 ? 0 : a % b;
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '<':
      return a < b;
    case 'l':
      return a <= b;
    case '>':
      return a > b;
    case 'g':
      return a >= b;
    case '=':
      return a == b;
    case '#':
      return a != b;
    case '&':
      return a != 0 && b != 0;
    case '|':
      return a != 0 || b != 0;
  }
  return 0;
}

}  // namespace

std::string FillPlaceholders(std::string_view text, std::initializer_list<TextArg> args) {
  std::string out;
  for (;;) {
    const size_t open = text.find('{');
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) {
      break;
    }
    out.append(text.substr(0, open));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    std::string_view value = text.substr(open, close - open + 1);
    for (const TextArg& arg : args) {
      if (arg.name == name) {
        value = arg.value;
      }
    }
    out.append(value);
    text.remove_prefix(close + 1);
  }
  out.append(text);
  return out;
}

int64_t EvaluatePluralRule(std::string_view postfix, int64_t n) {
  // Plural rules are short: the deepest of gettext's languages needs fewer than 16 places.
  constexpr size_t kDepth = 16;
  int64_t stack[kDepth];
  size_t size = 0;
  while (!postfix.empty()) {
    const std::string_view token = Take(postfix, ' ');
    int64_t value = n;
    if (token == "n" || ReadNumber(token, &value)) {
      if (size == kDepth) {
        return 0;
      }
      stack[size++] = value;
    } else if (token == "!" && size >= 1) {
      stack[size - 1] = stack[size - 1] == 0 ? 1 : 0;
    } else if (token == "?" && size >= 3) {
      stack[size - 3] = stack[size - 3] != 0 ? stack[size - 2] : stack[size - 1];
      size -= 2;
    } else if (token.size() == 1 && size >= 2) {
      stack[size - 2] = Apply(token[0], stack[size - 2], stack[size - 1]);
      --size;
    } else {
      return 0;
    }
  }
  return size == 1 ? stack[0] : 0;
}

std::unique_ptr<Texts> Texts::Read(std::string_view table, std::string* error) {
  std::unique_ptr<Texts> texts(new Texts());
  std::string_view language = Take(table, kRecordSeparator);
  texts->tag_ = Take(language, kFieldSeparator);
  texts->native_name_ = Take(language, kFieldSeparator);
  texts->decimal_point_ = Take(language, kFieldSeparator);
  const bool form = ReadNumber(Take(language, kFieldSeparator), &texts->decimal_form_);
  texts->plural_rule_ = Take(language, kFieldSeparator);
  int64_t count = 0;
  int64_t checksum = 0;
  // As many records as messages follow the language's, each after a separator.
  if (!form || !ReadNumber(Take(language, kFieldSeparator), &count) ||
      !ReadNumber(Take(language, kFieldSeparator), &checksum) || !language.empty() ||
      count != static_cast<int64_t>(kMessageCount) || checksum != kMessageNamesChecksum ||
      static_cast<size_t>(std::count(table.begin(), table.end(), kRecordSeparator)) + 1 !=
          kMessageCount) {
    *error = "not a table of this program's texts";
    return nullptr;
  }
  texts->messages_ = table;
  return texts;
}

std::string_view Texts::Form(Msg id, int64_t form) const {
  std::string_view forms = messages_;
  for (auto k = static_cast<size_t>(id); k > 0; --k) {
    Take(forms, kRecordSeparator);
  }
  forms = Take(forms, kRecordSeparator);
  // A message that fell back to Czech may have other forms than the language: the last there is
  // stands for those beyond it.
  for (; form > 0 && forms.find(kFieldSeparator) != std::string_view::npos; --form) {
    Take(forms, kFieldSeparator);
  }
  return Take(forms, kFieldSeparator);
}

std::string Texts::Get(Msg id, std::initializer_list<TextArg> args) const {
  return FillPlaceholders(Form(id, 0), args);
}

std::string Texts::Count(Msg id, int64_t n) const {
  return FillPlaceholders(Form(id, EvaluatePluralRule(plural_rule_, n)),
                          {{"n", std::to_string(n)}});
}

std::string Texts::Tenths(Msg id, int64_t tenths) const {
  if (tenths % 10 == 0) {
    return Count(id, tenths / 10);
  }
  return FillPlaceholders(Form(id, decimal_form_), {{"n", Decimal(tenths)}});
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
      Texts* texts = Texts::Read(table, &error).release();
      if (texts == nullptr) {
        std::abort();
      }
      read.push_back(texts);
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
