// The Windows window: one native window showing a form's frame, with the form's timers driven
// from its message loop. The loop blocks in MsgWaitForMultipleObjectsEx until a message comes
// or the next timer falls due, so a stopped window costs nothing.
#pragma once

#include <windows.h>

#include "toolkit/form.h"

namespace monostabil {

// What Windows handed the program at its start, and what the window takes of it besides the
// form: the program's instance, how its shortcut asks the window to show, its icon.
struct Win32ProgramStart {
  HINSTANCE instance = nullptr;
  int show_command = SW_SHOWDEFAULT;  // as WinMain was given it (a shortcut may ask for minimised)
  int icon_resource = 0;              // the icon in the program's resources; 0 for none
};

// Where the window failed, with the system's error code.
enum class Win32Step { kNone, kRegisterClass, kCreateWindow, kWaitForMessages };
struct Win32Failure {
  Win32Step step = Win32Step::kNone;
  DWORD system_error = 0;
};

// Opens the window for `form` at the form's designed place, at the monitor's scale, and runs
// until it is closed. Returns the process exit code: 0 after a close, 1 when the window could
// not be made or its messages could not be waited for (with `failure` set).
int RunWin32Window(TForm& form, const Win32ProgramStart& start, Win32Failure* failure);

}  // namespace monostabil
