#!/usr/bin/env bash
# The release program carries its hardening: a position-independent executable, relocations
# made read-only and bound at start-up (RELRO, BIND_NOW), a stack that cannot be executed,
# stack canaries (__stack_chk_fail is called) and checked buffer functions from
# _FORTIFY_SOURCE (some __*_chk function is called).
#
#   hardening_check.sh PROGRAM
set -euo pipefail
# shellcheck source=../support/script_checks.sh
source "$(dirname "$0")/../support/script_checks.sh"
need_commands binutils readelf
PROGRAM=$1
failed=0

check() {
  local what=$1
  shift
  if "$@"; then
    echo "PASS: $what"
  else
    echo "FAIL: $what"
    failed=1
  fi
}

header=$(readelf -hW "$PROGRAM")
segments=$(readelf -lW "$PROGRAM")
dynamic=$(readelf -dW "$PROGRAM")
imports=$(readelf --dyn-syms -W "$PROGRAM" | awk '$7 == "UND" {print $8}')

check "position-independent executable (ELF type DYN with PIE flag)" \
  bash -c 'grep -q "Type:[[:space:]]*DYN" <<<"$1" && grep -q "FLAGS_1.*PIE" <<<"$2"' _ \
  "$header" "$dynamic"
check "read-only relocations (GNU_RELRO segment)" grep -q "GNU_RELRO" <<<"$segments"
check "bound at start-up (BIND_NOW or the NOW flag)" \
  grep -Eq "\(BIND_NOW\)|FLAGS\).*BIND_NOW|FLAGS_1\).*NOW" <<<"$dynamic"
check "no executable stack (GNU_STACK without E)" \
  bash -c 'grep -E "GNU_STACK" <<<"$1" | grep -Eq "RW +0x"' _ "$segments"
check "stack protector (__stack_chk_fail imported)" grep -q "^__stack_chk_fail" <<<"$imports"
check "fortified buffer functions (a __*_chk function imported)" \
  grep -Eq "^__[a-z0-9_]+_chk(@|$)" <<<"$imports"

echo "checked functions: $(grep -E '^__[a-z0-9_]+_chk(@|$)' <<<"$imports" | tr '\n' ' ')"
exit "$failed"
