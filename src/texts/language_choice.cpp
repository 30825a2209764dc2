/*
 * Turns the environment's variables into a list of locales the way gettext reads them, then picks
 * the first compiled language by each locale's language part.
 */
#include "texts/language_choice.h"

namespace monostabil {
namespace {

bool Set(const char* value) {
  return value != nullptr && value[0] != '\0';
}

// The C locale, also as "C.UTF-8", and its other name.
bool IsCLocale(std::string_view locale) {
  return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

}  // namespace

std::vector<std::string> LocalesFromEnvironment(const char* language, const char* lc_all,
                                                const char* lc_messages, const char* lang) {
  const char* locale = Set(lc_all) ? lc_all : Set(lc_messages) ? lc_messages : lang;
  // A null or empty locale also ends here, so LANGUAGE counts only beside a real, non-C locale.
  if (!Set(locale) || IsCLocale(locale)) {
    return {};
  }
  std::vector<std::string> locales;
  if (Set(language)) {
    const std::string_view list(language);
    size_t start = 0;
    while (start <= list.size()) {
      size_t end = list.find(':', start);
      if (end == std::string_view::npos) {
        end = list.size();
      }
      // Empty entries are skipped, so "sk::en:" gives "sk" and "en".
      if (end > start) {
        locales.emplace_back(list.substr(start, end - start));
      }
      start = end + 1;
    }
    return locales;
  }
  locales.emplace_back(locale);
  return locales;
}

std::string LanguageOfLocale(std::string_view locale) {
  // With no separator, end is npos, and substr up to npos keeps the whole name.
  const size_t end = locale.find_first_of("_-.@");
  return std::string(locale.substr(0, end));
}

const Texts& ChooseLanguage(const std::vector<std::string>& locales) {
  for (const std::string& locale : locales) {
    if (const Texts* texts = FindLanguage(LanguageOfLocale(locale))) {
      return *texts;
    }
  }
  // This also holds for an empty list.
  return DefaultTexts();
}

}  // namespace monostabil
