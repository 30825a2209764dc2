// Puts the browser build together as a folder for any static web server, plus one file that
// opens from a disk:
//   node make-site.mjs MODULE_DIR ICON_DIR OUT_DIR
// MODULE_DIR holds monostabil.js and monostabil.wasm, ICON_DIR the icons app_icon drew
// (monostabil-SIZE.png). OUT_DIR receives index.html (the page with both scripts inside), the
// module, the icons, the manifest, the service worker (its version made from the other files'
// contents) and monostabil.html, the page with its scripts and the module inside.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const kWebDir = dirname(fileURLToPath(import.meta.url));
const kIconSizes = [32, 192, 512];

// Replaces the one occurrence of `text` in `page`; a page that no longer has it is an error
// here rather than a single file that quietly misses a part.
function ReplaceOnce(page, text, by) {
  const at = page.indexOf(text);
  if (at < 0 || page.indexOf(text, at + 1) >= 0) {
    throw new Error(`index.html must hold exactly one ${text}`);
  }
  return page.slice(0, at) + by + page.slice(at + text.length);
}

function InlineScript(source, name) {
  if (/<\/script/i.test(source)) throw new Error(`${name} cannot be inlined: it holds </script`);
  return `<script>\n${source}\n</script>`;
}

// The scripts go inside the page, so that only the module is fetched after it: on a slow
// link every request costs a round trip.
function InlineScripts(page, files) {
  page = ReplaceOnce(page, '<script src="monostabil-page.js"></script>',
                     InlineScript(files.get('monostabil-page.js').toString(), 'monostabil-page.js'));
  return ReplaceOnce(page, '<script src="monostabil.js"></script>',
                     InlineScript(files.get('monostabil.js').toString(), 'monostabil.js'));
}

// The page for file://: no manifest, no preload, no service worker (none of them work from
// a disk), and the module as base64 text the page script decodes.
function SingleFilePage(page, files) {
  const icon = files.get('icon-32.png').toString('base64');
  page = ReplaceOnce(page, '<link rel="manifest" href="manifest.webmanifest">\n', '');
  page = ReplaceOnce(page, '<link rel="apple-touch-icon" href="icon-192.png">\n', '');
  page = ReplaceOnce(page, '<link rel="icon" href="icon-32.png" type="image/png">',
                     `<link rel="icon" href="data:image/png;base64,${icon}" type="image/png">`);
  page = ReplaceOnce(page, '<!-- The module starts downloading with the page, not only once ' +
                           'the page has been read. -->\n', '');
  page = ReplaceOnce(page, '<link rel="preload" href="monostabil.wasm" as="fetch" ' +
                           'type="application/wasm" crossorigin>\n', '');
  page = ReplaceOnce(page, '<script src="monostabil.js"></script>',
                     '<script id="monostabil-wasm" type="application/octet-stream">' +
                     files.get('monostabil.wasm').toString('base64') + '</script>\n' +
                     '<script src="monostabil.js"></script>');
  return InlineScripts(page, files);
}

function Main([moduleDir, iconDir, outDir]) {
  if (!outDir) {
    console.error('usage: node make-site.mjs MODULE_DIR ICON_DIR OUT_DIR');
    process.exit(2);
  }
  const sources = new Map();
  for (const name of ['index.html', 'monostabil-page.js', 'manifest.webmanifest']) {
    sources.set(name, readFileSync(join(kWebDir, name)));
  }
  for (const name of ['monostabil.js', 'monostabil.wasm']) {
    sources.set(name, readFileSync(join(moduleDir, name)));
  }
  for (const size of kIconSizes) {
    sources.set(`icon-${size}.png`, readFileSync(join(iconDir, `monostabil-${size}.png`)));
  }
  // Name in the site -> contents, in the order the service worker lists them.
  const files = new Map();
  files.set('index.html', Buffer.from(InlineScripts(sources.get('index.html').toString(), sources)));
  for (const name of ['monostabil.wasm', 'manifest.webmanifest',
                      ...kIconSizes.map((size) => `icon-${size}.png`)]) {
    files.set(name, sources.get(name));
  }

  const hash = createHash('sha256');
  for (const [name, contents] of files) {
    hash.update(`${name}\0${contents.length}\0`);
    hash.update(contents);
  }
  const version = hash.digest('hex').slice(0, 16);
  const worker = readFileSync(join(kWebDir, 'sw.js'), 'utf8')
    .replace('@VERSION@', () => version)
    .replace('/* @FILES@ */ []', () => JSON.stringify(['./', ...files.keys()]));

  if (worker.includes('@VERSION@') || worker.includes('@FILES@')) {
    throw new Error('sw.js must hold one @VERSION@ and one /* @FILES@ */ [] to fill in');
  }
  mkdirSync(outDir, { recursive: true });
  for (const [name, contents] of files) writeFileSync(join(outDir, name), contents);
  writeFileSync(join(outDir, 'sw.js'), worker);
  writeFileSync(join(outDir, 'monostabil.html'),
                SingleFilePage(sources.get('index.html').toString(), sources));
  console.log(`${outDir}: version ${version}`);
}

Main(process.argv.slice(2));
