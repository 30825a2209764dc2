// Puts the browser build together as a folder for any static web server, plus one file that
// opens from a disk:
//   node make-site.mjs MODULE_DIR ICON_DIR FORM_JSON OUT_DIR LANGUAGE_DIR
// MODULE_DIR holds monostabil.js and monostabil.wasm, ICON_DIR the icons app_icon drew
// (monostabil-SIZE.png), FORM_JSON the window's facts, its size and keys, as the window gives
// them (form.json, which the desktop build writes beside form_snapshot). LANGUAGE_DIR holds
// the catalogue's languages as build-web.sh wrote them: TAG.json (catalogue json: the module's
// table and every message's text) and form-TAG.json (the window's facts in that language).
// OUT_DIR receives index.html (the page in Czech with both scripts and the module inside),
// lang-TAG.json for each other language (fetched when it is chosen), the icons, the manifest,
// the service worker (its version made from the other files' contents) and monostabil.html,
// the same page alone in one file for a disk, with every language inside.
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync, constants as zlib } from 'node:zlib';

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

// Text for HTML: the window's texts hold no markup.
function Html(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function ReadFacts(formJson) {
  const facts = JSON.parse(readFileSync(formJson, 'utf8'));
  const { width, height, keys } = facts;
  if (!Number.isInteger(width) || !Number.isInteger(height) || width <= 0 || height <= 0 ||
      !Array.isArray(keys) || keys.length === 0) {
    throw new Error(`${formJson} must give the window's width, height and keys`);
  }
  return facts;
}

// The window's size goes into the page as the window itself gives it, so the page and the
// module always agree: into the style, where the script reads it too.
function WithFormSize(page, formJson) {
  const { width, height } = ReadFacts(formJson);
  page = ReplaceOnce(page, '@FORM_WIDTH@', String(width));
  return ReplaceOnce(page, '@FORM_HEIGHT@', String(height));
}

// The window's keys as the window lists them in a language, each key a <kbd>, leaving out the
// desktop window's own (its size and full screen), which the page has keys of its own for.
function WindowKeys(formJson) {
  return ReadFacts(formJson).keys.filter((row) => !row.desktopOnly).map((row) =>
    `<li>${row.keys.split(', ').map((key) => `<kbd>${Html(key)}</kbd>`).join(', ')}: ` +
    `${Html(row.action)}</li>`).join('');
}

// ---- Languages ----
//
// The page's texts are the catalogue's (po/*.po, messages named Page... and a few of the
// window's). In index.html an element names its texts in data-t: "Name" for its content (the
// text may hold markup, such as <kbd>) and "attribute:Name" for an attribute, several separated
// by blanks; its content is empty there. The site fills in the Czech texts and numbers the
// texts in data-t, and a language's file gives the texts by those numbers, in the order of
// `slots`. The page script reads its texts as kTexts.Name; the site numbers them the same way
// (kTexts[N]) and puts the Czech ones into the script. "@WindowKeys" stands for the window's
// list of keys.

// The languages of LANGUAGE_DIR, Czech first.
function ReadLanguages(dir) {
  const tags = readdirSync(dir).filter((name) => /^[a-z]+\.json$/.test(name))
    .map((name) => name.slice(0, -'.json'.length))
    .sort((a, b) => (a === 'cs' ? -1 : b === 'cs' ? 1 : a.localeCompare(b)));
  if (tags[0] !== 'cs') throw new Error(`${dir} must hold cs.json, the page's own texts`);
  return tags.map((tag) => {
    const language = JSON.parse(readFileSync(join(dir, `${tag}.json`), 'utf8'));
    language.texts['@WindowKeys'] = WindowKeys(join(dir, `form-${tag}.json`));
    return language;
  });
}

function TextOf(language, name) {
  const text = language.texts[name];
  if (typeof text !== 'string') throw new Error(`the catalogue has no message ${name}`);
  return text;
}

const kTextSlot = /<([a-z0-9]+)([^>]*?) data-t="([^"]+)"([^>]*)>(<\/\1>)?/g;

// The page with `language`'s texts in it and its data-t numbered; `slots` gathers the names in
// the order of their numbers.
function WithTexts(page, language, slots) {
  return page.replace(kTextSlot, (all, tag, before, spec, after, closed) => {
    let attributes = '';
    let content = null;
    const numbered = spec.split(' ').map((slot) => {
      const [attribute, name] = slot.includes(':') ? slot.split(':') : [null, slot];
      if (!slots.includes(name)) slots.push(name);
      const text = TextOf(language, name);
      if (attribute) attributes += ` ${attribute}="${Html(text).replace(/"/g, '&quot;')}"`;
      else content = text;
      return (attribute ? `${attribute}:` : '') + slots.indexOf(name);
    });
    if (content !== null && !closed) {
      throw new Error(`<${tag} data-t="${spec}"> must be empty in index.html`);
    }
    return `<${tag}${before} data-t="${numbered.join(' ')}"${attributes}${after}>` +
           (content !== null ? `${content}</${tag}>` : closed || '');
  });
}

const kScriptText = /\bkTexts\.([A-Za-z0-9]+)/g;

// The names of the page script's texts, numbered on from the page's in `slots`.
function ScriptSlots(source, slots) {
  const names = [...new Set([...source.matchAll(kScriptText)].map((found) => found[1]))];
  for (const name of names) if (!slots.includes(name)) slots.push(name);
  return names;
}

// Each language as a choice, named in that language: its tag for the eye, and for the ear the
// tag followed by its name.
function LanguageChoices(languages) {
  return languages.map(({ tag, name }) => `<option value="${tag}" lang="${tag}" ` +
    `aria-label="${tag.toUpperCase()} ${Html(name)}">${tag.toUpperCase()}</option>`).join('');
}

// What a language gives the page: the module's table and the texts by number.
function LanguageFile(language, slots) {
  return JSON.stringify({
    tag: language.tag,
    table: language.table,
    page: slots.map((name) => TextOf(language, name)),
  });
}

// The installed page's name and description in each language.
function Manifest(source, languages) {
  const manifest = JSON.parse(source);
  const [czech, ...others] = languages;
  manifest.name = TextOf(czech, 'WindowCaption');
  manifest.description = TextOf(czech, 'PageAppDescription');
  manifest.translations = Object.fromEntries(others.map((language) => [language.tag, {
    name: TextOf(language, 'WindowCaption'),
    short_name: manifest.short_name,
    description: TextOf(language, 'PageAppDescription'),
  }]));
  return Buffer.from(`${JSON.stringify(manifest, null, 2)}\n`);
}

// The page's own script goes in without its comments and indentation: they are for its
// readers, and on a slow link every kilobyte of the page is felt. Whole lines of comment, white
// space at the ends of lines and a comment after code go, so no statement changes: a comment
// after code only where the code before it holds no quote, backtick or slash, which could
// begin a string or a regular expression the // belongs to. A template literal that spans
// lines (whose text that would change) is refused.
const kCommentAfterCode = /^([^'"`/]*\S)\s+\/\/.*$/;

function WithoutComments(source, name) {
  const lines = source.split('\n');
  if (lines.some((line) => (line.split('`').length - 1) % 2 === 1)) {
    throw new Error(`${name} holds a template literal across lines: it cannot be compacted`);
  }
  return lines.map((line) => line.trim().replace(kCommentAfterCode, '$1'))
    .filter((line) => line !== '' && !line.startsWith('//')).join('\n');
}

// The same for the page around the scripts: its HTML comments, and the comments and
// indentation of its style sheet, go.
function WithoutPageComments(page) {
  return page.replace(/<!--[\s\S]*?-->\n?/g, '').replace(/<style>[\s\S]*?<\/style>/, (style) =>
    style.replace(/\/\*[\s\S]*?\*\//g, '').split('\n').map((line) => line.trim())
      .filter((line) => line !== '').join('\n'));
}

// The page script's parts as index.html names them, one script element each, in their order.
const kPagePart = /<script src="(page\/[a-z]+\.js)"><\/script>\n/g;

const kStrict = "'use strict';";

function PageParts(page) {
  return [...page.matchAll(kPagePart)].map((found) => found[1]);
}

// The page script's parts go in as one script, in their order, each without its comments: the
// run of elements that name them becomes one element. Each part begins with 'use strict',
// which in one script the first part's says for all of them.
function WithPageScript(page, files) {
  const tags = [...page.matchAll(kPagePart)];
  const start = tags[0]?.index;
  const run = tags.map((found) => found[0]).join('');
  if (tags.length === 0 || page.slice(start, start + run.length) !== run) {
    throw new Error('index.html must name the page script\'s parts one after another');
  }
  const slots = files.get('slots');
  const source = tags.map(([, name]) => {
    const part = WithoutComments(files.get(name).toString(), name)
      .replace(kScriptText, (found, text) => `kTexts[${slots.indexOf(text)}]`);
    if (!part.startsWith(kStrict)) throw new Error(`${name} must begin with ${kStrict}`);
    return part.slice(kStrict.length);
  });
  // The script's texts in Czech, by number; a chosen language's texts replace them.
  const texts = `\nlet kTexts = ${JSON.stringify(files.get('texts'))};`;
  return page.slice(0, start) +
         InlineScript(kStrict + texts + source.join(''), 'the page script') + '\n' +
         page.slice(start + run.length);
}

// Base64 text per part of the module in the page: each part is handed to the compiler as
// soon as the browser has read it.
const kModulePart = 8192;

// Everything the first frame needs comes with the page in one answer: on a slow link every
// further request costs a round trip. The module goes in deflated and as base64, which the
// server's gzip packs back to nearly the deflated size. It comes last, in parts after the
// start of the page script, so that it is unpacked and compiled while it arrives.
function WholePage(page, files) {
  page = WithPageScript(WithoutPageComments(page), files);
  page = ReplaceOnce(page, '<script src="monostabil.js"></script>',
                     InlineScript(files.get('monostabil.js').toString(), 'monostabil.js'));
  const packed = deflateSync(files.get('monostabil.wasm'), {
    level: zlib.Z_BEST_COMPRESSION, memLevel: 9, windowBits: 15 });
  const text = packed.toString('base64');
  const parts = [];
  for (let at = 0; at < text.length; at += kModulePart) {
    parts.push('<script type="application/octet-stream" class="monostabil-module">' +
               text.slice(at, at + kModulePart) + '</script><script>takeModulePart();</script>\n');
  }
  return ReplaceOnce(page, '<script>startMonostabil();</script>\n',
                     '<script>startMonostabil();</script>\n' + parts.join(''));
}

// The page for file://: no manifest and no service worker (neither works from a disk), so
// nothing but the page itself is asked for; every language's file is inside it, in an element
// of its own before the start, which reads it when it is chosen.
function SingleFilePage(page, files, languageFiles) {
  const inside = [...languageFiles].map(([tag, json]) =>
    `<script type="application/json" id="language-${tag}">` +
    `${json.toString().replace(/<\//g, '<\\/')}</script>\n`).join('');
  page = ReplaceOnce(page, '<script>startMonostabil();</script>\n',
                     `${inside}<script>startMonostabil();</script>\n`);
  const icon = files.get('icon-32.png').toString('base64');
  page = ReplaceOnce(page, '<link rel="manifest" href="manifest.webmanifest">\n', '');
  page = ReplaceOnce(page, '<link rel="apple-touch-icon" href="icon-192.png">\n', '');
  page = ReplaceOnce(page, '<link rel="icon" href="icon-32.png" type="image/png">',
                     `<link rel="icon" href="data:image/png;base64,${icon}" type="image/png">`);
  return WholePage(page, files);
}

function Main([moduleDir, iconDir, formJson, outDir, languageDir]) {
  if (!languageDir) {
    console.error('usage: node make-site.mjs MODULE_DIR ICON_DIR FORM_JSON OUT_DIR LANGUAGE_DIR');
    process.exit(2);
  }
  const languages = ReadLanguages(languageDir);
  const sources = new Map();
  for (const name of ['index.html', 'manifest.webmanifest']) {
    sources.set(name, readFileSync(join(kWebDir, name)));
  }
  let page = WithFormSize(sources.get('index.html').toString(), formJson);
  page = ReplaceOnce(page, '@LANGUAGES@', LanguageChoices(languages));
  // The page in Czech, and each other language's texts by the numbers it gave them.
  const slots = [];
  page = WithTexts(page, languages[0], slots);
  for (const name of PageParts(page)) sources.set(name, readFileSync(join(kWebDir, name)));
  const script = PageParts(page).map((name) => sources.get(name).toString()).join('\n');
  sources.set('texts', Object.fromEntries(ScriptSlots(script, slots)
    .map((name) => [slots.indexOf(name), TextOf(languages[0], name)])));
  sources.set('slots', slots);
  sources.set('index.html', Buffer.from(page));
  sources.set('manifest.webmanifest',
              Manifest(sources.get('manifest.webmanifest').toString(), languages));
  const languageFiles = new Map(languages.slice(1).map((language) =>
    [language.tag, Buffer.from(LanguageFile(language, slots))]));
  for (const name of ['monostabil.js', 'monostabil.wasm']) {
    sources.set(name, readFileSync(join(moduleDir, name)));
  }
  for (const size of kIconSizes) {
    sources.set(`icon-${size}.png`, readFileSync(join(iconDir, `monostabil-${size}.png`)));
  }
  // Name in the site -> contents, in the order the service worker lists them.
  const files = new Map();
  files.set('index.html', Buffer.from(WholePage(sources.get('index.html').toString(), sources)));
  for (const name of ['manifest.webmanifest',
                      ...kIconSizes.map((size) => `icon-${size}.png`)]) {
    files.set(name, sources.get(name));
  }
  // The other languages: in the version, but not among the files the worker fetches at once;
  // it keeps each when the page first asks for it.
  const versioned = new Map([...files,
    ...[...languageFiles].map(([tag, json]) => [`lang-${tag}.json`, json])]);

  const hash = createHash('sha256');
  for (const [name, contents] of versioned) {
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
  for (const [name, contents] of versioned) writeFileSync(join(outDir, name), contents);
  writeFileSync(join(outDir, 'sw.js'), worker);
  writeFileSync(join(outDir, 'monostabil.html'),
                SingleFilePage(sources.get('index.html').toString(), sources, languageFiles));
  console.log(`${outDir}: version ${version}`);
}

Main(process.argv.slice(2));
