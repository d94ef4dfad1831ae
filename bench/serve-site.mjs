// A small static server for the built site, as a real host serves it:
// the right types, gzip or brotli where the browser takes them, and cache
// headers (the page and its service worker checked on every load, the
// other files kept for an hour). For bench/lighthouse.mjs; on its own:
//
//   node bench/serve-site.mjs SITE [PORT]
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import { fileURLToPath } from 'node:url';

export const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
const compressible = new Set(['.html', '.js', '.css', '.wasm', '.svg', '.webmanifest']);

// Serves SITE on PORT (0: any free one) of 127.0.0.1; resolves to the
// server and its origin.
export async function serveSite(site, port = 0) {
  const encoded = new Map(); // each file compressed once
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const name = path === '/' ? '/index.html' : path;
    const type = extname(name);
    let body;
    try {
      body = readFileSync(join(site, name));
    } catch {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = {
      'content-type': types[type] ?? 'application/octet-stream',
      'cache-control': type === '.html' || name === '/sw.js' ? 'no-cache' : 'public, max-age=3600',
      vary: 'accept-encoding',
    };
    const accepted = request.headers['accept-encoding'] ?? '';
    const encoding = !compressible.has(type) ? null
      : /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
    if (encoding) {
      const key = `${encoding} ${name}`;
      if (!encoded.has(key)) {
        encoded.set(key, encoding === 'br'
          ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })
          : gzipSync(body, { level: 9 }));
      }
      body = encoded.get(key);
      headers['content-encoding'] = encoding;
    }
    headers['content-length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node bench/serve-site.mjs SITE [PORT]');
    process.exit(2);
  }
  const { origin } = await serveSite(site, Number(port ?? 8000));
  console.log(`serving ${site} at ${origin}/`);
}
