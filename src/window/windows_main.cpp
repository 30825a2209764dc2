// The Windows program's entry: the fonts from the glyph atlas compiled into the program, the
// window until it is closed, and a message box in Czech when the program cannot run.
#include <windows.h>

#include <string>

#include "platform/win32/performance_clock.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_window.h"
#include "toolkit/atlas/atlas_font_provider.h"
#include "toolkit/atlas/embedded_atlas.h"
#include "window/program.h"
#include "window/tform1.h"
#include "window/windows_resources.h"

namespace {

using monostabil::Win32Failure;
using monostabil::Win32Step;

// What Windows says about its error code, in the language of the user's Windows.
std::wstring SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length > 0 ? std::wstring(text, length) : std::wstring();
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
    message.pop_back();
  }
  return message.empty() ? L"kód chyby " + std::to_wstring(code) : message;
}

std::wstring FailureText(const Win32Failure& failure) {
  const std::wstring said = L"\n\nWindows hlásí: " + SystemMessage(failure.system_error);
  switch (failure.step) {
    case Win32Step::kRegisterClass:
    case Win32Step::kCreateWindow:
      return L"Okno simulátoru se nepodařilo otevřít." + said +
             L"\n\nZavřete některé programy nebo okna a spusťte simulátor znovu. Pokud se to "
             L"opakuje, restartujte počítač.";
    case Win32Step::kWaitForMessages:
    case Win32Step::kNone:
      break;
  }
  return L"Simulátor musel skončit, protože mu Windows přestal předávat události okna." + said +
         L"\n\nSpusťte simulátor znovu. Pokud se to opakuje, restartujte počítač.";
}

void ShowFailure(const std::wstring& text) {
  MessageBoxW(nullptr, text.c_str(), monostabil::Utf16(monostabil::kFormCaption).c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int show_command) {
  using namespace monostabil;
  std::string error;
  auto fonts = CreateAtlasFontProvider(EmbeddedGlyphAtlas(), &error);
  if (!fonts) {
    // The atlas is part of the program file itself: only a damaged copy lacks it.
    ShowFailure(
        L"Simulátor se nepodařilo spustit: jeho soubor je poškozený (chybí v něm písmo "
        L"okna).\n\nZkopírujte soubor monostabil.exe znovu z místa, odkud jste ho získali "
        L"(web, USB disk, sdílená složka), a spusťte ho znovu.");
    return 1;
  }
  const Program program(std::move(fonts));
  PerformanceClock clock;
  const auto form = program.NewWindow(clock);
  Win32Failure failure;
  const int code = RunWin32Window(
      *form, Win32ProgramStart{instance, show_command, MONOSTABIL_ICON_RESOURCE}, &failure);
  if (code != 0) {
    ShowFailure(FailureText(failure));
  }
  return code;
}
