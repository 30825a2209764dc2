// Which of the compiled languages a program speaks, from what its system asks for: the desktop
// program reads its environment as gettext does, the Windows program the user's interface
// language. A language the program does not have falls back to Czech.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "texts/texts.h"

namespace monostabil {

// The languages the environment asks for, best first, as gettext reads them: the locale is the
// first set of LC_ALL, LC_MESSAGES and LANG; in the "C" or "POSIX" locale (or none) nothing is
// translated; otherwise LANGUAGE, a list separated by colons, comes before the locale. Each
// value may be null or empty.
std::vector<std::string> LocalesFromEnvironment(const char* language, const char* lc_all,
                                                const char* lc_messages, const char* lang);

// The language of a locale's name: "sk_SK.UTF-8@euro" and "sk-SK" give "sk", "en" gives "en".
std::string LanguageOfLocale(std::string_view locale);

// The first of `locales` whose language the program has; Czech where it has none of them.
const Texts& ChooseLanguage(const std::vector<std::string>& locales);

}  // namespace monostabil
