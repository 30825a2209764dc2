#!/usr/bin/env bash
# The Windows program is one file that runs on any 64-bit Windows 10 or 11 as it is: it loads
# only DLLs that every Windows has, opens no console window, and stays small enough to copy
# anywhere.
#   imports.sh PROGRAM.exe OBJDUMP
set -euo pipefail
program=$1
objdump=$2
readonly largest_bytes=$((2 * 1024 * 1024))

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

headers=$("$objdump" -p "$program") || fail "$objdump could not read $program"
# The DLLs of Windows itself that the program may load; msvcrt.dll is Windows' own C runtime.
system_dlls=" kernel32.dll user32.dll gdi32.dll advapi32.dll msvcrt.dll "
mapfile -t dlls < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z')
((${#dlls[@]} > 0)) || fail "objdump lists no imported DLL at all"
for dll in "${dlls[@]}"; do
  [[ "$system_dlls" == *" $dll "* ]] || fail "$program loads $dll, which is no DLL of Windows itself"
done
echo "ok: imports only ${dlls[*]}"

subsystem=$(sed -n 's/^Subsystem\s*\([0-9a-f]*\).*/\1/p' <<<"$headers")
[[ "$subsystem" == 00000002 ]] || fail "subsystem $subsystem, not 2 (a Windows program with no console)"
echo "ok: a Windows program with no console window"

bytes=$(stat -c %s "$program")
((bytes < largest_bytes)) || fail "$program is $bytes bytes, not under $largest_bytes"
echo "ok: $bytes bytes"
