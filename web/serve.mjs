// A small static web server for looking at the browser build on this machine:
//   node serve.mjs FOLDER [PORT]
// Serves FOLDER on 127.0.0.1 (PORT 8609 unless told; 0 picks a free port) and prints the
// address on its first line. Only GET and HEAD of files inside FOLDER; nothing else. Files are
// sent gzipped to browsers that take it, and carry an ETag, so a browser (or the page's service
// worker) that asks again for a file it has gets a short "not modified".
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
};

// Whether the request's Accept-Encoding takes gzip (a q of 0 refuses it).
function TakesGzip(request) {
  const accepted = String(request.headers['accept-encoding'] ?? '');
  return accepted.split(',').some((part) => {
    const [coding, ...params] = part.trim().split(';');
    if (coding.trim().toLowerCase() !== 'gzip') return false;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return !q || Number(q.slice(2)) > 0;
  });
}

// Each file read, hashed and gzipped once for as long as it stays the same on the disk.
const cache = new Map();
async function Load(file) {
  const info = await stat(file);
  const key = `${info.mtimeMs}:${info.size}`;
  const kept = cache.get(file);
  if (kept && kept.key === key) return kept;
  const body = await readFile(file);
  const entry = {
    key,
    body,
    gzipped: gzipSync(body, { level: 9 }),
    etag: `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`,
  };
  cache.set(file, entry);
  return entry;
}

export function serveFolder(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let entry;
    try {
      entry = await Load(file);
    } catch {
      entry = null;
    }
    if (entry) {
      const headers = { 'Cache-Control': 'no-cache', 'ETag': entry.etag, 'Vary': 'Accept-Encoding' };
      if (request.headers['if-none-match'] === entry.etag) {
        response.writeHead(304, headers).end();
        return;
      }
      const gzip = TakesGzip(request) && entry.gzipped.length < entry.body.length;
      const body = gzip ? entry.gzipped : entry.body;
      response.writeHead(200, {
        ...headers,
        'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
        'Content-Length': body.length,
        ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } else {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((resolveListening, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolveListening(server));
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const port = Number(process.argv[3] ?? 8609);
  serveFolder(folder, port).then((server) => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
  }, (error) => {
    console.error(`serve.mjs: ${error.message}`);
    process.exit(1);
  });
}
