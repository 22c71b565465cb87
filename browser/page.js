// The page around the game: checks the browser can run it, shows the loading bar, turns the
// browser's back gesture into the game's back key, starts sound on the first touch and saves
// when the page is hidden or closed.
(function () {
  'use strict';
  const cover = document.getElementById('cover');
  const message = document.getElementById('message');
  const fill = document.getElementById('fill');
  const canvas = document.getElementById('canvas');

  function fail(text) {
    message.textContent = text;
    document.getElementById('bar').style.display = 'none';
    cover.classList.remove('gone');
  }
  function progress(fraction) { fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%'; }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) { return false; }
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Twinkleling needs a browser with WebAssembly. Please open it in a current Chrome, Firefox, Safari or Edge.');
    return;
  }
  if (!hasWebGL()) {
    fail('Twinkleling needs WebGL, which this browser has switched off or does not have. Please turn on hardware acceleration, or open it in another browser.');
    return;
  }

  let game = 0;          // the game's own pointer, once main() is running
  let interactive = false;
  let fetchedAtStart = 0;

  function sendBack() {
    for (const type of ['keydown', 'keyup']) {
      const event = new KeyboardEvent(type, { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true });
      window.dispatchEvent(event);
    }
  }

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    // The game's log: "[info] ...", "[warning] ...", "[error] ...".
    printErr: function (text) {
      if (/^\[error\]/.test(text)) console.error(text);
      else if (/^\[warning\]/.test(text)) console.warn(text);
      else console.log(text);
    },
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) progress(0.8 * Number(m[1]) / Math.max(1, Number(m[2])));
    },
    onAbort: function () { fail('Twinkleling stopped unexpectedly. Reload the page to play again.'); },
    twinkleFailed: function (text) { fail(text); },
    twinkleStarted: function (pointer) {
      game = pointer;
      window.twinkleGame = pointer;
      progress(0.85);
      window.Module.twinkleProgress(window.Module.TwinklePack.pending.size);
    },
    // "Import progress": the player picks a file, which is copied into the page's memory for the
    // game to read and check. Its name is the player's, so only plain characters go into the path.
    twinkleChooseProgressFile: function () {
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = '.tar,application/x-tar';
      input.addEventListener('change', function () {
        const file = input.files && input.files[0];
        if (!file || !game) return;
        const name = file.name.replace(/[^A-Za-z0-9._-]/g, '_').replace(/^\.+/, '').slice(-120) || 'progress.tar';
        const path = '/upload/' + name;
        const tooLarge = file.size > 512 * 1048576;  // the game refuses it without reading it
        (tooLarge ? Promise.resolve(new ArrayBuffer(0)) : file.arrayBuffer()).then(function (buffer) {
          const FS = window.Module.FS;
          FS.mkdirTree('/upload');
          FS.writeFile(path, new Uint8Array(buffer));
          window.Module.ccall('twinkle_progress_file_chosen', null, ['number', 'string', 'number'], [game, path, file.size]);
        }).catch(function (e) { console.warn('twinkleling: the chosen file could not be read: ' + e); });
      });
      input.click();
    },
    // The last few hundred frames' cost in milliseconds (the game's step, not the browser's).
    frameCosts: [],
    twinkleFrame: function (ms) {
      const costs = window.Module.frameCosts;
      costs.push(ms);
      if (costs.length > 300) costs.shift();
    },
    // The cover stays until the first screen's pictures have come.
    twinkleProgress: function (pending) {
      if (!game || interactive) return;
      fetchedAtStart++;
      progress(0.85 + 0.15 * fetchedAtStart / (fetchedAtStart + pending));
      if (pending === 0) {
        interactive = true;
        cover.classList.add('gone');
        canvas.focus();
        window.twinkleInteractiveAt = performance.now();
        window.twinkleBytesAtInteractive = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
          .reduce(function (n, r) { return n + (r.transferSize || r.encodedBodySize || 0); }, 0);
        const pack = window.Module.TwinklePack;
        fetch('prefetch.json').then(function (r) { return r.ok ? r.json() : {}; })
          .then(function (scenes) { pack.learnScenes(scenes); }, function () { pack.learnScenes({}); });
      }
    },
  };

  // The browser's back gesture or button is the game's back key; the page keeps one entry of
  // its own in the history so the gesture never leaves the game.
  history.replaceState({ twinkleling: 'base' }, '');
  history.pushState({ twinkleling: 'game' }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ twinkleling: 'game' }, '');
    sendBack();
  });

  // The game's sound closes its audio context when the game closes (an import starting it again):
  // a resume still waiting then fails, which is no fault (SDL's and Emscripten's resumes do not
  // say so themselves).
  if (window.AudioContext) {
    const resume = AudioContext.prototype.resume;
    AudioContext.prototype.resume = function () {
      const started = resume.apply(this, arguments);
      started.catch(function () {});
      return started;
    };
  }

  // Browsers keep a page silent until it is touched; the first touch or key starts the sound.
  function wakeSound() {
    const contexts = [];
    if (window.Module.SDL2 && window.Module.SDL2.audioContext) contexts.push(window.Module.SDL2.audioContext);
    for (const context of contexts) if (context.state === 'suspended') context.resume();
    if (contexts.length) for (const type of ['pointerdown', 'touchend', 'keydown']) window.removeEventListener(type, wakeSound, true);
  }
  for (const type of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(type, wakeSound, true);

  // Hidden or closed: what the game keeps goes to storage at once.
  function saveNow() {
    if (game && window.Module._twinkle_page_hidden) window.Module._twinkle_page_hidden(game);
    if (window.Module.TwinkleStorage) {
      window.Module.TwinkleStorage.flush();
      window.Module.TwinkleStorage.stash();
    }
  }
  document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') saveNow(); });
  window.addEventListener('pagehide', saveNow);

  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  const script = document.createElement('script');
  script.src = 'twinkleling.js';
  script.onerror = function () { fail('Twinkleling could not be loaded. Check the connection and reload the page.'); };
  document.body.appendChild(script);
})();

// The game's state as the driver reads it, for the console and the browser test:
//   twinkleInspect('dump Canvas/UI/CoinPlace/Coins'), twinkleInspect('point Canvas/UI/StudioButton')
window.twinkleInspect = function (line) {
  const module = window.Module;
  if (!module._twinkle_inspect || !window.twinkleGame) return { error: 'the game has not started' };
  const pointer = module.ccall('twinkle_inspect', 'number', ['number', 'string'], [window.twinkleGame, line]);
  const text = module.UTF8ToString(pointer);
  module._free(pointer);
  const lines = text.split('\n').filter(function (l) { return l.length; });
  return lines.length === 1 ? JSON.parse(lines[0]) : lines.map(function (l) { return JSON.parse(l); });
};
