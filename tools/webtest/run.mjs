// The browser test: the page built by `./web --build`, served by a plain static server on
// 127.0.0.1, played in Debian's chromium (headless) the way a player plays it.
//
//   node tools/webtest/run.mjs --page build/web --native build/test/twinkleling [--shots DIR]
//
// First run: the language screen is drawn as the native game draws it (its `shot`); tap
// through to the studio, buy a piece; reload: the piece is still unlocked and the coins still
// spent; the care mode opens and draws the baby; no console error on the way.
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync, mkdirSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) => {
  if (a.startsWith('--')) pairs.push([a.slice(2), all[i + 1]]);
  return pairs;
}, []));
const page_dir = resolve(args.page || 'build/web');
const native = args.native ? resolve(args.native) : null;
const shots = args.shots ? resolve(args.shots) : mkdtempSync(join(tmpdir(), 'twinkle-webtest-shots-'));
mkdirSync(shots, { recursive: true });
const WIDTH = 540, HEIGHT = 960;

let passed = 0, failed = 0;
function check(name, ok, detail) {
  if (ok) { passed++; console.log(`ok   ${name}`); } else { failed++; console.log(`FAIL ${name}${detail ? ': ' + detail : ''}`); }
  return ok;
}

// --- a plain static server: files as they are, no special headers --------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png', '.wav': 'audio/wav', '.json': 'application/json', '.ttf': 'font/ttf' };
// A slow network for some files when the test asks: their answers wait.
const slow = { prefix: null, ms: 0, delayed: 0 };
const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = normalize(join(page_dir, path === '/' ? 'index.html' : path));
  if (!file.startsWith(page_dir + sep) || !existsSync(file) || !statSync(file).isFile()) {
    response.writeHead(404); response.end(); return;
  }
  const answer = () => {
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    response.end(readFileSync(file));
  };
  if (slow.prefix && path.startsWith(slow.prefix)) { slow.delayed++; setTimeout(answer, slow.ms); } else answer();
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const address = `http://127.0.0.1:${server.address().port}/`;
// Everything stops by itself, whatever happens.
const deadline = setTimeout(() => { console.log('FAIL the browser test took longer than 5 minutes'); process.exit(1); }, 300000);

// Two pictures of one screen agree when few pixels differ visibly: the browser blends and
// rounds through WebGL, the native game through SDL's software renderer.
function comparePictures(a, b) {
  const x = PNG.sync.read(readFileSync(a)), y = PNG.sync.read(readFileSync(b));
  if (x.width !== y.width || x.height !== y.height)
    return { ok: false, detail: `sizes ${x.width}x${x.height} and ${y.width}x${y.height}` };
  let differing = 0, total = 0;
  for (let i = 0; i < x.data.length; i += 4) {
    const d = Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]), Math.abs(x.data[i + 2] - y.data[i + 2]));
    total += d;
    if (d > 40) differing++;
  }
  const pixels = x.width * x.height, share = differing / pixels, mean = total / pixels;
  return { ok: share < 0.03 && mean < 6, detail: `${(share * 100).toFixed(2)} % of pixels differ visibly, mean difference ${mean.toFixed(2)}` };
}

// --- the native game's picture of the same screen --------------------------------------------
function nativeShot(script, file) {
  const folder = mkdtempSync(join(tmpdir(), 'twinkle-webtest-native-'));
  const run = spawnSync(native, ['--headless', '--data-dir', folder, '--config-dir', folder, '--pictures-dir', folder,
    '--screen', `${WIDTH}x${HEIGHT}`, '--language', 'en_US.UTF-8', '--script', '-'],
    { input: script + `shot ${file}\n`, encoding: 'utf8', timeout: 120000 });
  rmSync(folder, { recursive: true, force: true });
  return run.status === 0 && existsSync(file);
}

const userData = mkdtempSync(join(tmpdir(), 'twinkle-webtest-profile-'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const flags = ['--headless=new', '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-quic', '--no-first-run', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
  '--autoplay-policy=document-user-activation-required', `--window-size=${WIDTH},${HEIGHT}`];
if (process.getuid?.() === 0) flags.push('--no-sandbox');  // chromium will not start as root otherwise
const browser = await puppeteer.launch({ executablePath: chromium, args: flags, userDataDir: userData, headless: true,
  defaultViewport: { width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, hasTouch: true, isMobile: true } });
const errors = [];
try {
  // The page the helpers below play: the first profile's, later a fresh one's.
  let page, cdp;
  const openPage = async (context) => {
    page = await context.newPage();
    page.on('console', (m) => {
      if (m.type() === 'error') errors.push(m.text());
      if (process.env.TWINKLE_WEBTEST_VERBOSE) console.log(`console.${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    cdp = await page.createCDPSession();
  };
  await openPage(browser);
  // The page read as its own script would, never as a user gesture: puppeteer's evaluate counts
  // as one, and would let the sound start before any touch.
  const read = async (expression) => {
    const r = await cdp.send('Runtime.evaluate', { expression, returnByValue: true, userGesture: false });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  };
  const untilInteractive = async () => {
    for (let i = 0; i < 1200; i++) {
      if (await read('window.twinkleInteractiveAt !== undefined').catch(() => false)) return;
      await new Promise((ok) => setTimeout(ok, 100));
    }
    throw new Error('the page was not interactive within 120 s');
  };
  const started = Date.now();
  await page.goto(address, { waitUntil: 'load' });
  await untilInteractive();
  const firstFrame = await read('window.twinkleInteractiveAt');
  const fetched = await read('window.twinkleBytesAtInteractive');
  check('at most 12 MB is fetched before the start screen is interactive', fetched <= 12e6, `${fetched} bytes`);
  console.log(`figure: navigation to the first interactive frame ${Math.round(firstFrame)} ms; ` +
    `${(fetched / 1e6).toFixed(2)} MB fetched by then (wall ${Date.now() - started} ms)`);

  const inspect = (line) => read(`window.twinkleInspect(${JSON.stringify(line)})`);
  const waitFor = async (what, predicate, seconds = 30) => {
    for (let i = 0; i < seconds * 10; i++) {
      if (await predicate()) return true;
      await new Promise((ok) => setTimeout(ok, 100));
    }
    return check(what, false, 'not within ' + seconds + ' s');
  };
  const active = async (path) => {
    const d = await inspect(`dump ${path}`);
    const first = Array.isArray(d) ? d[0] : d;
    return !!first && !first.error && first.active === true;
  };
  // A tap as a finger makes it, where the object is on the canvas.
  const tap = async (path) => {
    const p = await inspect(`point ${path}`);
    if (p.error) return check(`tap ${path}`, false, p.error);
    const box = await read(`(() => { const c = document.getElementById('canvas');
      return { w: c.clientWidth / c.width, h: c.clientHeight / c.height }; })()`);
    await page.touchscreen.tap(p.x * box.w, p.y * box.h);
    await new Promise((ok) => setTimeout(ok, 400));
    return true;
  };
  const expect = async (line) => { const r = await inspect(`expect ${line}`); return !r || !r.error; };

  // Browsers keep a page silent until it is touched: the sound waits for the first touch.
  const sound = () => read('window.Module.SDL2 && window.Module.SDL2.audioContext ? window.Module.SDL2.audioContext.state : "none"');
  const before = await sound();
  check('the sound waits for the first touch', before === 'suspended', `audio ${before}`);

  // The first run's language screen, against the native game's.
  await waitFor('the loading screen closes', async () => !(await active('LoadingCanvas/LoadingScreen')), 30);
  await new Promise((ok) => setTimeout(ok, 1500));
  const webShot = join(shots, 'web-language.png');
  await (await page.$('#canvas')).screenshot({ path: webShot });
  if (native) {
    const nativeFile = join(shots, 'native-language.png');
    check('the native game draws the first-run language screen', nativeShot('scene Play\nwait 7\n', nativeFile));
    const same = comparePictures(webShot, nativeFile);
    check('the language screen is drawn as the native game draws it', same.ok, same.detail);
  }

  // Through to the studio, as a player: whatever the start screen shows first, "Play", the
  // tutorial, the doll.
  const settle = (ms = 1500) => new Promise((ok) => setTimeout(ok, ms));  // a window grows open
  const dismiss = async (window, button) => {
    if (!(await active(window))) return;
    await settle();
    await tap(button);
    await waitFor(`${window} closes`, async () => !(await active(window)), 10);
    await settle(800);
  };
  const toStudio = async (label) => {
    await dismiss('Canvas/UI/LanguageSelectScreen', 'Canvas/UI/LanguageSelectScreen/Panel/OkButton');
    await settle(500);
    await dismiss('Canvas/UI/NewsScreen', 'Canvas/UI/NewsScreen/Panel/OkButton');
    await tap('Canvas/UI/StudioButton');
    const open = await waitFor(`the studio opens${label}`, () => active('Canvas/UI/GenderButtons'), 30);
    await waitFor(`the studio finishes loading${label}`, async () => !(await active('LoadingCanvas/LoadingScreen')), 30);
    await settle();
    for (let i = 0; i < 3 && await active('Canvas/UI/TutorialWindow'); i++) await tap('Canvas/UI/TutorialWindow/Panel/AdvanceButton');
    if (await active('Canvas/UI/TutorialWindow')) await tap('Canvas/UI/TutorialWindow/Panel/Page4/StartButton');
    // A fresh studio's one-time gift, under the tutorial.
    await dismiss('Canvas/UI/UpdateRewardWindow', 'Canvas/UI/UpdateRewardWindow/Panel/CollectButton');
    await dismiss('Canvas/UI/GenderChooseScreen', 'Canvas/UI/GenderChooseScreen/Panel/DollCard');
    return open;
  };
  const field = async (path, component, name) => {
    const d = await inspect(`dump ${path}`);
    const first = Array.isArray(d) ? d[0] : d;
    return (first?.components || []).find((c) => c.type === component)?.state?.[name];
  };
  const coins = async () => Number(await field('Canvas/UI/CoinPlace/Coins', 'Text', 'text'));

  // A button of a scrolling bar, dragged into view as a player drags the bar (either way).
  async function bringIntoView(path) {
    for (let i = 0; i < 8; i++) {
      const p = await inspect(`point ${path}`);
      if (p.error || (p.x > 40 && p.x < WIDTH - 40)) return;
      const [from, to] = p.x >= WIDTH - 40 ? [0.75, 0.35] : [0.25, 0.65];
      await page.touchscreen.touchStart(WIDTH * from, p.y);
      await page.touchscreen.touchMove(WIDTH * to, p.y);
      await page.touchscreen.touchEnd();
      await settle(700);
    }
  }

  // The studio's steady frame, and the page's memory after every doll category has been open.
  async function figures() {
    const steady = async () => {
      await read('window.Module.frameCosts.length = 0');
      await settle(4000);
      const costs = (await read('window.Module.frameCosts.slice()')).sort((a, b) => a - b);
      const at = (q) => costs[Math.min(costs.length - 1, Math.floor(q * costs.length))].toFixed(2);
      return `median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms over ${costs.length} frames`;
    };
    console.log(`figure: the studio standing still: ${await steady()}`);
    const categories = await inspect('dump Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/DollCategories');
    const names = (Array.isArray(categories) ? categories : [categories]).map((o) => o.path)
      .filter((p) => p && p.split('/').length === 8);
    let opened = 0;
    for (const path of names) {
      await bringIntoView(path);
      await tap(path);
      await settle(2500);
      opened++;
    }
    const heap = await read('window.Module.HEAPU8.length');
    console.log(`figure: wasm memory after opening ${opened} doll categories: ${(heap / 1048576).toFixed(0)} MiB`);
    console.log(`figure: the studio standing still with a category open: ${await steady()}`);
  }

  check('the studio opens', await toStudio(''));
  await (await page.$('#canvas')).screenshot({ path: join(shots, 'web-studio.png') });
  check('the sound plays once the page has been touched', (await sound()) === 'running', `audio ${await sound()}`);

  // A finger's drag scrolls the category bar.
  const bar = async () => Number(await field('Canvas/UI/BottomPanel/CategoryScroll', 'ScrollRect', 'horizontalNormalizedPosition'));
  const barBefore = await bar();
  const barY = (await inspect('point Canvas/UI/BottomPanel/CategoryScroll/Viewport')).y;
  await page.touchscreen.touchStart(WIDTH * 0.8, barY);
  for (let i = 1; i <= 6; i++) await page.touchscreen.touchMove(WIDTH * (0.8 - 0.08 * i), barY);
  await page.touchscreen.touchEnd();
  await settle(1000);
  check('a drag scrolls the category bar', (await bar()) > barBefore + 0.05, `position ${barBefore} -> ${await bar()}`);
  await page.touchscreen.touchStart(WIDTH * 0.2, barY);
  for (let i = 1; i <= 8; i++) await page.touchscreen.touchMove(WIDTH * (0.2 + 0.08 * i), barY);
  await page.touchscreen.touchEnd();
  await settle(1000);

  // Escape and the browser's back gesture are the back key: each closes the window on top.
  const wheel = 'Canvas/UI/WheelWindow';
  for (const [how, press] of [['Escape', () => page.keyboard.press('Escape')], ['the back gesture', () => read('history.back()')]]) {
    await tap('Canvas/UI/WheelButton');
    await settle();
    if (!check(`the wheel opens before ${how}`, await active(wheel))) continue;
    await press();
    const closed = await waitFor(`${how} closes the wheel`, async () => !(await active(wheel)), 5);
    if (closed) check(`${how} closes the window on top`, true);
    await settle(800);
  }
  check('the page is still the game after the back gesture', page.url() === address, page.url());

  if (args.figures !== undefined) await figures();

  // Coins as a player earns them: the wheel's free spin, then adverts (20 coins each).
  await tap('Canvas/UI/WheelButton');
  await settle();
  await tap('Canvas/UI/WheelWindow/Panel/SpinButton');
  await settle(8000);
  if (await active('Canvas/UI/WheelWindow/Panel/WonScreen')) await tap('Canvas/UI/WheelWindow/Panel/WonScreen/Logic/Ok');
  for (let i = 0; i < 4 && (await coins()) < 60; i++) {
    await tap('Canvas/UI/WheelWindow/Panel/CoinsForAdvert');
    if (!(await waitFor('the advert shows', () => active('AdvertOverlay/Close'), 40))) break;
    await settle(500);
    await tap('AdvertOverlay/Close');
    await settle(1500);
    if (await active('Canvas/UI/WheelWindow/Panel/WonScreen')) await tap('Canvas/UI/WheelWindow/Panel/WonScreen/Logic/Ok');
  }
  await dismiss('Canvas/UI/WheelWindow', 'Canvas/UI/WheelWindow/Panel/Close');
  const earned = await coins();
  check('coins are earned from the wheel and adverts', earned > 0, `coins ${earned}`);

  // Buy a piece: the first priced hair the coins pay for.
  const hair = 'Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/DollCategories/Hair';
  const icon = (k) => `Canvas/UI/BottomPanel/ItemScroll/Viewport/Content/Icons/ItemIcon[${k}]`;
  await bringIntoView(hair);
  await tap(hair);
  await settle(2500);
  let bought = null;
  for (let k = 1; k < 12 && bought === null; k++) {
    if (!(await active(`${icon(k)}/Price`))) continue;
    const price = Number(await field(`${icon(k)}/Price/Text`, 'Text', 'text'));
    if (!(price > 0 && price <= earned)) continue;
    await tap(icon(k));
    await settle();
    if (await active('Canvas/UI/ShowBuyOutfit')) {
      await tap('Canvas/UI/ShowBuyOutfit/Logic/Yes');
      await settle(2500);
      bought = k;
    }
  }
  const after = await coins();
  check('a piece is bought with coins', bought !== null && after < earned, `coins ${earned} -> ${after}`);
  await (await page.$('#canvas')).screenshot({ path: join(shots, 'web-bought.png') });

  // Reload: the piece is still unlocked, the coins still spent.
  await page.reload({ waitUntil: 'load' });
  await untilInteractive();
  await waitFor('the start screen is back', async () => !(await active('LoadingCanvas/LoadingScreen')), 30);
  await toStudio(' after a reload');
  check('the coins are still spent after a reload', (await coins()) === after, `coins ${await coins()}, expected ${after}`);
  if (bought !== null) {
    await bringIntoView(hair);
    await tap(hair);
    await settle(2500);
    check('the bought piece is still unlocked after a reload', !(await active(`${icon(bought)}/Price`)));
  }

  // "Export progress" is a download of the progress file.
  const downloads = mkdtempSync(join(tmpdir(), 'twinkle-webtest-downloads-'));
  const browserSession = await browser.target().createCDPSession();
  await browserSession.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const progressFiles = () => readdirSync(downloads).filter((f) => /^Twinkleling-progress-.*\.tar$/.test(f));
  const message = () => field('Canvas/UI/ProgressWindow/Panel/Message', 'Text', 'text');
  await tap('Canvas/UI/ConfigButton');
  await settle();
  await tap('Canvas/UI/ConfigMenu/Panel/ExportButton');
  let exported = null;
  if (await waitFor('the progress file is downloaded', async () => progressFiles().length > 0, 20)) {
    exported = join(downloads, progressFiles()[0]);
    const said = await message();
    check('the export names the downloaded file', said.includes(progressFiles()[0]) && !said.includes('/persist'), said);
  }
  await settle();
  await dismiss('Canvas/UI/ProgressWindow', 'Canvas/UI/ProgressWindow/Panel/OkButton');
  await page.keyboard.press('Escape');  // the settings window
  await settle();

  // "Import progress" on a fresh profile takes the file, says what it holds, and after "Replace"
  // the page starts again on it: the coins and the piece are back.
  if (exported) {
    const fresh = await browser.createBrowserContext();
    const firstPage = page, firstSession = cdp;
    await openPage(fresh);
    await page.bringToFront();  // a page in the background has its sound held back
    await page.goto(address, { waitUntil: 'load' });
    await untilInteractive();
    await waitFor('the fresh profile starts', async () => !(await active('LoadingCanvas/LoadingScreen')), 30);
    await toStudio(' on a fresh profile');
    check('a fresh profile has no coins', (await coins()) === 0, `coins ${await coins()}`);
    await tap('Canvas/UI/ConfigButton');
    await settle();
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }),
      tap('Canvas/UI/ConfigMenu/Panel/ImportButton')]);
    await chooser.accept([exported]);
    const asked = await waitFor('the import says what the file holds', async () => (await message() || '').includes(`Coins: ${after}`), 10);
    if (asked) {
      check('the import asks before it replaces anything', await active('Canvas/UI/ProgressWindow/Panel/Choice'));
      await settle();
      await Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: 30000 }),
        tap('Canvas/UI/ProgressWindow/Panel/Choice/ConfirmButton')]);
      await untilInteractive();
      await waitFor('the page starts again on the imported progress', async () => !(await active('LoadingCanvas/LoadingScreen')), 30);
      await toStudio(' after the import');
      check('the imported coins are there', (await coins()) === after, `coins ${await coins()}, expected ${after}`);
      if (bought !== null) {
        await bringIntoView(hair);
        await tap(hair);
        await settle(2500);
        check('the imported piece is unlocked', !(await active(`${icon(bought)}/Price`)));
      }
      await (await page.$('#canvas')).screenshot({ path: join(shots, 'web-imported.png') });
    }
    await page.close();
    await fresh.close();
    page = firstPage;
    cdp = firstSession;
    await page.bringToFront();
  }
  rmSync(downloads, { recursive: true, force: true });

  // The care mode opens and draws the baby; its rooms, slow to come, are there when it opens.
  slow.prefix = '/assets/Care/';
  slow.ms = 1500;
  await page.goto(address, { waitUntil: 'load' });
  await untilInteractive();
  await waitFor('the start screen is back once more', async () => !(await active('LoadingCanvas/LoadingScreen')), 30);
  await dismiss('Canvas/UI/NewsScreen', 'Canvas/UI/NewsScreen/Panel/OkButton');
  await tap('Canvas/UI/BabyButton');
  let roomsThere = null;
  const careOpen = await waitFor('the care mode opens', async () => {
    if (roomsThere === null && await active('Canvas/House')) roomsThere = await read("window.Module.TwinklePack.sceneReady('Care')");
    return (await active('Canvas/House')) && (await active('Canvas/BodyController')) && !(await active('LoadingCanvas/LoadingScreen'));
  }, 90);
  check('the care mode opens only once its rooms have come', slow.delayed > 0 && roomsThere === true,
    `${slow.delayed} slow answers, rooms there when it opened: ${roomsThere}`);
  slow.prefix = null;
  await settle(3000);
  await (await page.$('#canvas')).screenshot({ path: join(shots, 'web-care.png') });
  check('the care mode opens with the baby', careOpen);

  check('no console error', errors.length === 0, errors.slice(0, 5).join(' | '));
} catch (e) {
  check('the browser test ran to its end', false, String(e && e.stack || e));
} finally {
  await browser.close().catch(() => {});
  server.close();
  clearTimeout(deadline);
  rmSync(userData, { recursive: true, force: true });
}
console.log(`pictures in ${shots}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
