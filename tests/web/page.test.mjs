// The page in a real browser: headless Chromium opens build-web/index.html on a localhost server of
// its own, plays the menus with the mouse, reloads and finds the profile and the settings kept,
// keeps the picture's shape in a wide window and asks to be turned in a portrait one, draws the same
// picture as the desktop build for the same frame of the same run, tells the player of each storage
// fault without losing a stored profile, and plays offline once it has been visited.
//   node tests/web/page.test.mjs BUILD_WEB DESKTOP_GAME SAVE_TOOL
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const [buildWeb, desktopGame, saveTool] = process.argv.slice(2).map((p) => path.resolve(p));
const require = createRequire(path.join(buildWeb, 'node', 'package.json'));
const { chromium } = require('playwright-core');

// One run, in the browser and on the desktop, in the same language (a page takes the browser's).
const kRun = ['--seed', '1', '--date', '2026-01-05', '--lang', 'en'];
const kTimeout = 90_000;
const out = path.join(buildWeb, 'test');   // screenshots, kept for a person to look at
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// ---- The server: the build tree's files, nothing else ----
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = path.join(buildWeb, path.normalize(name === '/' ? '/index.html' : name));
  if (!file.startsWith(buildWeb + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const content = path.join(buildWeb, 'content');   // what the page preloads, for the desktop runs too
const base = `http://127.0.0.1:${server.address().port}/index.html`;
const pageUrl = (args) => `${base}?${args.map((a) => 'arg=' + encodeURIComponent(a)).join('&')}`;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
// A watchdog: whatever happens, the browser and the server do not outlive the test.
const watchdog = setTimeout(() => {
  console.log('FAIL the test ran out of time');
  process.exit(1);
}, 5 * kTimeout);

async function openPage(context, url, before) {
  const page = await context.newPage();
  if (before) await page.addInitScript(before);
  page.on('console', (message) => { if (message.type() === 'error') console.log(`  page: ${message.text()}`); });
  page.on('pageerror', (error) => console.log(`  page error: ${error.message}`));
  await page.goto(url);
  return page;
}
const screen = (page) => page.evaluate(() => (Module.calledRun ? Module.ccall('outpost_screen', 'string') : ''));
const ticks = (page) => page.evaluate(() => (Module.calledRun ? Module.ccall('outpost_ticks', 'number') : 0));
async function waitForScreen(page, name) {
  await page.waitForFunction((n) => Module.calledRun && Module.ccall('outpost_screen', 'string') === n, name,
    { timeout: kTimeout, polling: 100 });
}
async function waitForTicks(page, count) {
  const until = (await ticks(page)) + count;
  await page.waitForFunction((n) => Module.ccall('outpost_ticks', 'number') >= n, until, { timeout: kTimeout, polling: 50 });
}
// The profile the page keeps in the browser's storage, as the desktop's tool reads it.
async function storedProfile(page) {
  const stored = await page.evaluate(() => Array.from(FS.readFile('/persistent/user.sys')));
  const saved = path.join(os.tmpdir(), `outpost-web-${process.pid}.sys`);
  fs.writeFileSync(saved, Buffer.from(stored));
  const profile = JSON.parse(execFileSync(saveTool, ['save', 'dump', saved], { encoding: 'utf8' }));
  fs.rmSync(saved);
  return profile;
}
// Whether the notice over the game shows the storage fault `state`, visibly.
const noticeSays = (page, state) => page.evaluate((s) => {
  const notice = document.getElementById('notice');
  return Module.storage.state === s && !notice.hidden &&
    notice.textContent.includes(Module.storageTexts[s][document.documentElement.lang]) && notice.getBoundingClientRect().height > 0;
}, state);
// Where the 800 x 480 design space (origin bottom-left, y up) shows in a window: at `scale`, from
// `left` and `top` (the bars' widths).
const kPlainView = { left: 0, top: 0, scale: 1 };
const inWindow = (view, x, y) => [view.left + x * view.scale, view.top + (480 - y) * view.scale];
// A click at a point of design space.
async function tap(page, x, y, view = kPlainView) {
  await page.mouse.move(...inWindow(view, x, y));
  await page.mouse.down();
  await waitForTicks(page, 3);
  await page.mouse.up();
  await waitForTicks(page, 30);
}
// The dark bars of a screenshot: how many whole columns at the left and the right edge, and whole
// rows at the top and the bottom, are black (decoded by the browser itself).
async function barsOf(page, file) {
  return page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data, width, height } = context.getImageData(0, 0, image.width, image.height);
    const dark = (x, y) => Math.max(data[(y * width + x) * 4], data[(y * width + x) * 4 + 1], data[(y * width + x) * 4 + 2]) < 16;
    const column = (x) => { for (let y = 0; y < height; y++) if (!dark(x, y)) return false; return true; };
    const row = (y) => { for (let x = 0; x < width; x++) if (!dark(x, y)) return false; return true; };
    const run = (count, whole) => { let n = 0; while (n < count && whole(n)) n++; return n; };
    return { width, height, left: run(width, column), right: run(width, (i) => column(width - 1 - i)),
      top: run(height, row), bottom: run(height, (i) => row(height - 1 - i)) };
  }, 'data:image/png;base64,' + fs.readFileSync(file).toString('base64'));
}
// What the page shows instead of the game in a portrait window, and whether the game is paused.
const turnPanel = (page) => page.evaluate(() => ({
  shown: getComputedStyle(document.getElementById('turn')).display !== 'none',
  text: document.getElementById('turn').innerText,
  canvas: getComputedStyle(Module.canvas).visibility,
  paused: Module.calledRun && Module.ccall('outpost_paused', 'number') === 1,
}));
// Whether the game's ticks stand still over a second.
async function ticksStandStill(page) {
  const before = await ticks(page);
  await page.waitForTimeout(1000);
  return (await ticks(page)) === before;
}

// The browser's own timing: animation frames, game ticks and the time a frame's step takes, over
// the same three seconds.
async function checkRate(page, where) {
  const rate = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const ticks0 = Module.ccall('outpost_ticks', 'number');
    Module.ccall('outpost_take_step_milliseconds', 'number');
    const start = performance.now();
    (function frame(now) {
      frames++;
      if (now - start < 3000) requestAnimationFrame(frame);
      else {
        const seconds = (now - start) / 1000;
        resolve({ frames: frames / seconds, ticks: (Module.ccall('outpost_ticks', 'number') - ticks0) / seconds,
          step: Module.ccall('outpost_take_step_milliseconds', 'number') });
      }
    })(start);
  }));
  console.log(`     ${where}: the browser drew ${rate.frames.toFixed(1)} frames a second, the game ran ` +
    `${rate.ticks.toFixed(1)} ticks a second, a frame's step took ${rate.step.toFixed(2)} ms`);
  check(rate.ticks > 55 && rate.ticks < 65, `the game keeps 60 ticks a second in the browser ${where}`);
}

try {
  // ---- Play: home, the daily prize, the world map; reload; the profile is still there ----
  {
    const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
    let page = await openPage(context, pageUrl(kRun));
    await waitForScreen(page, 'VqHomeUi');
    check(true, 'the home screen comes up');

    await checkRate(page, 'on the home screen');

    await tap(page, 110, 300);   // the daily sign-in
    await tap(page, 400, 115);   // take today's prize: the profile is saved
    await page.waitForFunction(() => Module.storage.written > 0 && !Module.storage.writing, null, { timeout: kTimeout });
    check(true, 'the prize was saved into the browser storage');
    const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check(audio === 'running', `the sound runs after the first touch (${audio})`);
    await tap(page, 722, 392);   // close the sign-in
    await tap(page, 400, 230);   // start
    await waitForScreen(page, 'VqMapUi');
    check(true, 'start leads to the world map');
    await page.screenshot({ path: path.join(out, 'map.png') });

    await page.keyboard.press('Escape');   // the back key goes back home
    await waitForScreen(page, 'VqHomeUi');
    check(true, 'Escape goes back from the world map');

    await page.reload();
    await waitForScreen(page, 'VqHomeUi');
    const profile = await storedProfile(page);
    check(profile.mGold === 2500 && profile.mIsSigned === 1 && profile.mLastSignDate === 20260105,
      `after a reload the profile still holds the prize (gold ${profile.mGold}, signed ${profile.mIsSigned} on ${profile.mLastSignDate})`);
    await page.screenshot({ path: path.join(out, 'home-after-reload.png') });

    const looks = await page.evaluate(async () => ({
      lang: document.documentElement.lang,
      icon: (await fetch(document.querySelector('link[rel=icon]').href)).headers.get('content-type'),
      manifest: await (await fetch(document.querySelector('link[rel=manifest]').href)).json(),
      loading: document.getElementById('loading').hidden,
      title: document.querySelector('#loading h1').textContent,
      notice: document.getElementById('notice').hidden,
      text: document.body.innerText,
    }));
    check(looks.lang === kRun[kRun.indexOf('--lang') + 1] && looks.title === 'Outpost',
      `the page says the language it plays in (${looks.lang}), its loading panel too ("${looks.title}")`);
    check(looks.icon === 'image/png', `the page has its icon (${looks.icon})`);
    check(looks.manifest.name && looks.manifest.icons.length >= 2 && looks.manifest.start_url,
      `the manifest names the game, its icons and where it starts (${looks.manifest.name})`);
    check(looks.loading && looks.notice && !/\d+\/\d+/.test(looks.text),
      'once the game runs the loading panel is gone, no storage notice shows, and no byte counts are left');

    // ---- A stored profile that cannot be read is kept: the game plays from memory, says so, and
    // never writes over it (a later visit finds it as it was) ----
    await page.close();
    const failedRead = await openPage(context, pageUrl(['--seed', '1', '--date', '2026-01-06']), () => {
      const open = IDBIndex.prototype.openKeyCursor;
      let failures = 1;   // only the first read: a write would reach the store
      IDBIndex.prototype.openKeyCursor = function (...args) {
        if (failures-- > 0) throw new DOMException('the stored profile cannot be read', 'DataError');
        return open.apply(this, args);
      };
    });
    await waitForScreen(failedRead, 'VqHomeUi');
    check(await noticeSays(failedRead, 'unreadable'), 'an unreadable stored profile: the game starts and the notice says so');
    await tap(failedRead, 110, 300);   // the sign-in of another day, saved in memory only
    await tap(failedRead, 400, 115);
    await waitForTicks(failedRead, 60);
    const writes = await failedRead.evaluate(() => Module.storage.written + Module.storage.failed);
    await failedRead.close();
    page = await openPage(context, pageUrl(kRun));
    await waitForScreen(page, 'VqHomeUi');
    const kept = await storedProfile(page);
    check(writes === 0 && kept.mLastSignDate === 20260105,
      `the unreadable profile was kept: ${writes} writes, signed on ${kept.mLastSignDate} as before`);
    await context.close();
  }

  // ---- Storage faults: without IndexedDB the game plays with a notice from the start; with
  // storage full the notice comes with the first failed save (the launch saves the day check) ----
  {
    const faults = [
      { name: 'no IndexedDB', state: 'none',
        before: () => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }) },
      { name: 'storage full', state: 'failed',
        before: () => { IDBObjectStore.prototype.put = () => { throw new DOMException('the disk is full', 'QuotaExceededError'); }; } },
    ];
    for (const fault of faults) {
      const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
      const page = await openPage(context, pageUrl(kRun), fault.before);
      await waitForScreen(page, 'VqHomeUi');
      await tap(page, 110, 300);   // the daily sign-in: a save
      await tap(page, 400, 115);
      await page.waitForFunction((state) => Module.storage.state === state, fault.state, { timeout: kTimeout }).catch(() => {});
      const shown = await noticeSays(page, fault.state);
      const failedWrites = await page.evaluate(() => Module.storage.failed);
      await tap(page, 722, 392);   // close the sign-in and play on
      await tap(page, 400, 230);
      const plays = await waitForScreen(page, 'VqMapUi').then(() => 'VqMapUi', () => screen(page));
      const cause = fault.state === 'failed' ? `after ${failedWrites} failed saves` : 'from the start';
      check(shown && (fault.state !== 'failed' || failedWrites > 0) && plays === 'VqMapUi',
        `${fault.name}: the notice shows ${cause} and the game plays on (${plays})`);
      await page.screenshot({ path: path.join(out, `notice-${fault.state}.png`) });
      await context.close();
    }
  }

  // ---- A 21:9 window, with a touch screen: the picture keeps its shape between dark bars, and a
  // click or a touch lands where the picture shows, not where a stretched picture would ----
  {
    const context = await browser.newContext({ viewport: { width: 1680, height: 720 }, hasTouch: true });
    const page = await openPage(context, pageUrl(kRun));
    await waitForScreen(page, 'VqHomeUi');
    const box = await page.locator('#canvas').boundingBox();
    const pixels = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(box.width === 1680 && box.height === 720 && pixels[0] === 1680 && pixels[1] === 720,
      `the canvas fills a 1680 x 720 window (${box.width} x ${box.height}, ${pixels[0]} x ${pixels[1]} pixels)`);
    const shot = path.join(out, 'home-1680x720.png');
    await page.screenshot({ path: shot });
    const bars = await barsOf(page, shot);
    const pictureWidth = bars.width - bars.left - bars.right;
    check(Math.abs(bars.left - 240) <= 1 && Math.abs(bars.right - 240) <= 1 && bars.top === 0 && bars.bottom === 0,
      `dark bars at the sides (${bars.left} and ${bars.right} columns), none above or below (${bars.top}, ${bars.bottom} rows)`);
    check(Math.abs(pictureWidth / bars.height - 5 / 3) < 0.01, `the picture between them keeps its 5:3 shape (${pictureWidth} x ${bars.height})`);

    // A stretched picture would put the sign-in button under the left bar's x = 80 (design 38)
    // and show nothing of it where the barred picture does (x = 405, design 193).
    const view = { left: 240, top: 0, scale: 1.5 };
    // The launch saves the day check first.
    await page.waitForFunction(() => Module.storage.written > 0 && !Module.storage.writing, null, { timeout: kTimeout }).catch(() => {});
    const launchSaves = await page.evaluate(() => Module.storage.written);
    await page.mouse.click(80, inWindow(view, 110, 300)[1]);   // in the bar
    await waitForTicks(page, 30);
    await tap(page, 400, 115, view);   // where today's prize would be
    await waitForTicks(page, 30);
    const afterBar = await page.evaluate(() => Module.storage.written);
    await page.touchscreen.tap(...inWindow(view, 110, 300));   // the sign-in, touched through the bars
    await waitForTicks(page, 30);
    await tap(page, 400, 115, view);   // take today's prize: a save
    await page.waitForFunction((n) => Module.storage.written > n, afterBar, { timeout: kTimeout }).catch(() => {});
    const afterButton = await page.evaluate(() => Module.storage.written);
    check(afterBar === launchSaves && afterButton > afterBar,
      `a click in the bar does nothing (${afterBar - launchSaves} saves), the sign-in touched in the barred picture opens (${afterButton - afterBar} saves)`);
    await tap(page, 722, 392, view);   // close the sign-in
    await tap(page, 400, 230, view);   // start
    const reached = await waitForScreen(page, 'VqMapUi').then(() => 'VqMapUi', () => screen(page));
    check(reached === 'VqMapUi', `start, clicked in the barred picture, leads to the world map (${reached})`);
    await context.close();
  }

  // ---- A window taller than wide: the page asks to be turned instead of showing a squashed game;
  // the game waits meanwhile (a fight behind its pause screen) and goes on once turned back ----
  {
    const context = await browser.newContext({ viewport: { width: 800, height: 480 }, hasTouch: true });
    const page = await openPage(context, pageUrl([...kRun, '--gate', '19201']));
    await waitForScreen(page, 'VqGameScene');
    await waitForTicks(page, 300);   // past the countdown
    const playing = await turnPanel(page);
    await page.setViewportSize({ width: 480, height: 800 });
    await page.waitForTimeout(200);
    const turned = await turnPanel(page);
    const frozen = await ticksStandStill(page);
    await page.screenshot({ path: path.join(out, 'fight-portrait-480x800.png') });
    check(!playing.shown && playing.canvas === 'visible' && !playing.paused, 'a landscape window shows the fight, running');
    check(turned.shown && turned.canvas === 'hidden' && turned.text.includes('Turn your device sideways') && frozen,
      `a portrait window shows "${turned.text.replace(/\s+/g, ' ').trim()}" and no game (canvas ${turned.canvas}), whose ticks stand still (${frozen})`);

    await page.setViewportSize({ width: 800, height: 480 });
    await waitForTicks(page, 30);
    const back = await turnPanel(page);
    await page.screenshot({ path: path.join(out, 'fight-turned-back.png') });
    check(!back.shown && back.canvas === 'visible' && back.paused, 'turned back, the fight shows again behind its pause screen');
    await page.keyboard.press('Escape');   // carry on
    await waitForTicks(page, 10);
    const resumed = await turnPanel(page);
    check(!resumed.paused && (await screen(page)) === 'VqGameScene', 'the back key carries on with the fight');
    await context.close();
  }

  // ---- The settings file is kept with the profile: the language and the music switched on the
  // settings screen are there after a reload, over the browser's own language; the full-screen
  // switch is remembered but a page never opens in full screen (a browser allows it only at a
  // gesture: it would take the player's first click) ----
  {
    const context = await browser.newContext({ viewport: { width: 800, height: 480 }, locale: 'zh-CN' });
    let page = await openPage(context, pageUrl(['--seed', '1', '--date', '2026-01-05']));
    await waitForScreen(page, 'VqHomeUi');
    const first = await page.evaluate(() => [document.documentElement.lang, document.querySelector('#loading h1').textContent]);
    await tap(page, 110, 230);   // settings
    await tap(page, 460, 280);   // music off
    await tap(page, 578, 45);    // full screen (the window's strip under the settings)
    await tap(page, 556, 358);   // English (the browser's full screen comes at this next gesture)
    const fullScreen = await page.evaluate(() => document.fullscreenElement !== null);
    await page.screenshot({ path: path.join(out, 'settings-switched.png') });
    const switched = await page.evaluate(() => [document.documentElement.lang, document.querySelector('#loading h1').textContent]);
    await page.waitForFunction(() => Module.storage.written > 0 && !Module.storage.writing, null, { timeout: kTimeout }).catch(() => {});
    check(first[0] === 'zh' && first[1] === '前哨防线' && switched[0] === 'en' && switched[1] === 'Outpost',
      `the page follows the game's language: ${first.join(', ')} from a Chinese browser, then ${switched.join(', ')} once switched`);
    await page.close();
    page = await openPage(context, pageUrl(['--seed', '1', '--date', '2026-01-05']));
    await waitForScreen(page, 'VqHomeUi');
    await tap(page, 400, 230);   // start: the first click reaches the game, no full-screen request takes it
    const started = await waitForScreen(page, 'VqMapUi').then(() => 'VqMapUi', () => screen(page));
    const kept = await page.evaluate(() => {
      const file = '/persistent/Outpost/settings.json';
      return { lang: document.documentElement.lang, fullScreen: document.fullscreenElement !== null,
        settings: FS.analyzePath(file).exists ? JSON.parse(FS.readFile(file, { encoding: 'utf8' })) : null };
    });
    check(kept.settings && kept.settings.language === 'en' && kept.settings.music === false && kept.lang === 'en',
      `after a reload the settings are kept (${JSON.stringify(kept.settings)}) and the page speaks ${kept.lang}`);
    check(fullScreen && kept.settings && kept.settings.window.fullscreen && !kept.fullScreen && started === 'VqMapUi',
      `full screen switched on (${fullScreen}) and remembered, the page opens as it is (${kept.fullScreen}) and the first click starts (${started})`);
    await page.screenshot({ path: path.join(out, 'map-settings-kept.png') });
    await context.close();
  }

  // ---- The same frame of the same run, drawn by the browser and by the desktop build: the home
  // screen, and a fight the built-in player fights (its touches are the same input in both) ----
  const runs = [
    { name: 'home', args: kRun, frame: 240 },
    { name: 'fight', args: [...kRun, '--gate', '19201', '--autoplay'], frame: 900, screen: 'VqGameScene' },
  ];
  for (const run of runs) {
    const desktopShot = path.join(out, `${run.name}-desktop-${run.frame}.png`);
    const saveDir = fs.mkdtempSync(path.join(os.tmpdir(), 'outpost-web-'));
    execFileSync(desktopGame, ['--headless', '--frames', String(run.frame), ...run.args, '--resources', content, '--save-dir', saveDir,
      '--screenshot', `${desktopShot}@${run.frame}`], { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
    fs.rmSync(saveDir, { recursive: true });

    const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
    const page = await openPage(context, pageUrl([...run.args, '--frames', String(run.frame)]));
    if (run.screen) {
      await waitForScreen(page, run.screen);
      await checkRate(page, `in the ${run.name}`);
    }
    await page.waitForFunction(() => Module.ended !== null, null, { timeout: kTimeout, polling: 50 });
    await page.evaluate(() => { document.getElementById('loading').hidden = true; });   // the page's "ended" line
    const browserShot = path.join(out, `${run.name}-browser-${run.frame}.png`);
    await page.locator('#canvas').screenshot({ path: browserShot });

    // Both pictures decoded by the browser itself, compared pixel by pixel.
    const dataUrl = (file) => 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
    const difference = await page.evaluate(async ([a, b]) => {
      const pixels = async (url) => {
        const image = new Image();
        image.src = url;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
      };
      const [one, two] = [await pixels(a), await pixels(b)];
      if (one.width !== two.width || one.height !== two.height) return { size: `${one.width}x${one.height} and ${two.width}x${two.height}` };
      // A picture of the difference for a person: the desktop's frame dimmed, far pixels in red.
      const map = new OffscreenCanvas(one.width, one.height);
      const mapPixels = new ImageData(one.width, one.height);
      // Renderers place a scaled edge half a pixel apart: a pixel matches when a pixel of the other
      // picture within one step of it has its colour (each channel within 24).
      const distance = (i, j) => Math.max(Math.abs(one.data[i] - two.data[j]), Math.abs(one.data[i + 1] - two.data[j + 1]),
        Math.abs(one.data[i + 2] - two.data[j + 2]));
      const nearest = (x, y, flip) => {
        let best = 255;
        for (let dy = -1; dy <= 1; dy++)
          for (let dx = -1; dx <= 1; dx++) {
            const nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= one.width || ny >= one.height) continue;
            const here = (y * one.width + x) * 4, there = (ny * one.width + nx) * 4;
            best = Math.min(best, flip ? distance(there, here) : distance(here, there));
          }
        return best;
      };
      let far = 0, total = 0;
      for (let y = 0; y < one.height; y++)
        for (let x = 0; x < one.width; x++) {
          const i = (y * one.width + x) * 4;
          const most = Math.max(nearest(x, y, false), nearest(x, y, true));
          total += distance(i, i);
          if (most > 24) far++;
          for (let c = 0; c < 3; c++) mapPixels.data[i + c] = most > 24 ? (c === 0 ? 255 : 0) : one.data[i + c] / 3;
          mapPixels.data[i + 3] = 255;
        }
      map.getContext('2d').putImageData(mapPixels, 0, 0);
      const blob = await map.convertToBlob({ type: 'image/png' });
      const bytes = new Uint8Array(await blob.arrayBuffer());
      const count = one.data.length / 4;
      return { far: far / count, mean: total / count, map: Array.from(bytes) };
    }, [dataUrl(desktopShot), dataUrl(browserShot)]);
    if (difference.map) fs.writeFileSync(path.join(out, `${run.name}-difference-${run.frame}.png`), Buffer.from(difference.map));
    if (difference.size) check(false, `${run.name}: the browser's picture has the desktop's size (${difference.size})`);
    else {
      console.log(`     ${run.name}: ${(difference.far * 100).toFixed(2)}% of the pixels have no match within a pixel; the mean difference in place is ${difference.mean.toFixed(2)}`);
      // The two renderers leave about 0.3% unmatched; the desktop's own frame four ticks earlier
      // leaves 2.5% (the fire at the bottom moves), an open dialog 80%.
      check(difference.far < 0.01, `${run.name}, frame ${run.frame}: the browser draws what the desktop draws`);
    }
    await context.close();
  }

  // ---- Offline: after a visit, with the server gone, a reload still plays (the service worker) ----
  {
    const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
    const page = await openPage(context, pageUrl(kRun));
    await waitForScreen(page, 'VqHomeUi');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cached = await page.evaluate(async () => (await (await caches.open((await caches.keys())[0])).keys()).length);
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    await page.reload();
    await waitForScreen(page, 'VqHomeUi');
    check(cached >= 5, `with the server gone the page reloads from its ${cached} kept files and plays`);
    await context.close();
  }
} catch (error) {
  check(false, `the page test stopped: ${error.message.split('\n')[0]}`);
} finally {
  clearTimeout(watchdog);
  await browser.close();
  server.close();
}
console.log(failures ? `${failures} check(s) failed` : 'the page passes');
process.exit(failures ? 1 : 0);
