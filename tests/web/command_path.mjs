// Where a command the browser tests run is installed: the path given on the command line (ctest
// gives the one configure found), or else the command found on the PATH as the shell's
// `command -v` finds it.
import { accessSync, constants, statSync } from 'node:fs';
import { delimiter, join } from 'node:path';

function Runnable(path) {
  try {
    accessSync(path, constants.X_OK);
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

// The path of `name` in the first folder of the PATH that holds it as a file that may be run,
// or null.
export function CommandPath(name) {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    if (folder && Runnable(join(folder, name))) return join(folder, name);
  }
  return null;
}

// The path `given` for the command `name`, or the command found on the PATH. Ends the test
// (exit code 1) with one line when that is no file that may be run.
export function CommandOrExit(name, given) {
  const path = given ?? CommandPath(name);
  if (path && Runnable(path)) return path;
  console.error(`FAIL: ${given ?? name} is not installed ` +
                '(bash scripts/setup.sh browser-test installs it)');
  process.exit(1);
}
