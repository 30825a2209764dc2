# How a test script stops when it cannot go on: one line on stderr. Sourced by the scripts.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Fails unless each COMMAND is installed. PACKAGES names the Debian packages that hold them,
# which `bash scripts/setup.sh` installs, or `bash scripts/setup.sh PART` with --part PART.
need_commands() {
  local setup="bash scripts/setup.sh"
  if [[ "$1" == --part ]]; then
    setup+=" $2"
    shift 2
  fi
  local packages=$1 command
  shift
  for command in "$@"; do
    command -v "$command" >/dev/null || fail "$command is not installed ($setup installs $packages)"
  done
}
