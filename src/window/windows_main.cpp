// The Windows program's entry: the fonts from the glyph atlas compiled into the program, the
// window until it is closed, and a message box when the program cannot run; all in the user's
// interface language where the program has it, else in Czech.
#include <windows.h>

#include <string>

#include "platform/win32/performance_clock.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_window.h"
#include "texts/language_choice.h"
#include "toolkit/atlas/atlas_font_provider.h"
#include "toolkit/atlas/embedded_atlas.h"
#include "window/program.h"
#include "window/tform1.h"
#include "window/windows_resources.h"

namespace {

using monostabil::Msg;
using monostabil::Texts;
using monostabil::Win32Failure;
using monostabil::Win32Step;

// The user's interface language as Windows names its locale ("sk-SK"); empty if it cannot say.
std::string UserInterfaceLocale() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) {
    return "";
  }
  // Locale names are ASCII.
  std::string ascii;
  for (const wchar_t* ch = name; *ch != L'\0'; ++ch) {
    ascii.push_back(static_cast<char>(*ch));
  }
  return ascii;
}

// What Windows says about its error code, in the language of the user's Windows.
std::string SystemMessage(const Texts& texts, DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length > 0 ? std::wstring(text, length) : std::wstring();
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
    message.pop_back();
  }
  if (message.empty()) {
    return texts.Get(Msg::kWindowsErrorCode, {{"code", std::to_string(code)}});
  }
  const int size = WideCharToMultiByte(CP_UTF8, 0, message.data(), static_cast<int>(message.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, message.data(), static_cast<int>(message.size()), utf8.data(),
                      size, nullptr, nullptr);
  return utf8;
}

std::string FailureText(const Texts& texts, const Win32Failure& failure) {
  const std::string said =
      texts.Get(Msg::kWindowsSays, {{"message", SystemMessage(texts, failure.system_error)}});
  switch (failure.step) {
    case Win32Step::kRegisterClass:
    case Win32Step::kCreateWindow:
      return texts.Get(Msg::kWindowsCannotOpen, {{"said", said}});
    case Win32Step::kWaitForMessages:
    case Win32Step::kNone:
      break;
  }
  return texts.Get(Msg::kWindowsLostEvents, {{"said", said}});
}

void ShowFailure(const Texts& texts, const std::string& text) {
  using monostabil::Utf16;
  MessageBoxW(nullptr, Utf16(text).c_str(), Utf16(texts.Get(Msg::kWindowCaption)).c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int show_command) {
  using namespace monostabil;
  const Texts& texts = ChooseLanguage({UserInterfaceLocale()});
  std::string error;
  auto fonts = CreateAtlasFontProvider(EmbeddedGlyphAtlas(), &error);
  if (!fonts) {
    // The atlas is part of the program file itself: only a damaged copy lacks it.
    ShowFailure(texts, texts.Get(Msg::kWindowsDamaged));
    return 1;
  }
  const Program program(std::move(fonts));
  PerformanceClock clock;
  const auto form = program.NewWindow(clock, texts);
  Win32Failure failure;
  const int code = RunWin32Window(
      *form, Win32ProgramStart{instance, show_command, MONOSTABIL_ICON_RESOURCE}, &failure);
  if (code != 0) {
    ShowFailure(texts, FailureText(texts, failure));
  }
  return code;
}
