// The page's side of the game (joined to twinkleling.js by the linker): the browser's storage,
// the pack's pictures fetched by address, and the page's own messages.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // The save game, preferences and pictures live in IndexedDB; read them back before main().
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('twinkle-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('twinkleling: the browser storage could not be read: ' + (error.message || error.name || error));
    for (const dir of ['/persist/data', '/persist/config', '/persist/pictures']) {
      try { FS.mkdir(dir); } catch (e) { /* kept from last time */ }
    }
    TwinkleStorage.unstash();
    TwinkleStorage.watch();
    removeRunDependency('twinkle-storage');
  });
});

// Every change the game makes under /persist reaches IndexedDB at once: a write is a temporary
// file renamed over the old one, so the rename (or a delete) is the moment it is whole.
var TwinkleStorage = {
  syncing: false,
  again: false,
  failures: 0,
  changed: new Set(),  // paths written or deleted since the last flush that went through
  under: function (path) { return typeof path === 'string' && path.startsWith('/persist/'); },
  touch: function (path) {
    if (!TwinkleStorage.under(path)) return false;
    TwinkleStorage.changed.add(path);
    TwinkleStorage.flush();
    return true;
  },
  flush: function () {
    if (TwinkleStorage.syncing) { TwinkleStorage.again = true; return; }
    TwinkleStorage.syncing = true;
    const covered = Array.from(TwinkleStorage.changed);
    FS.syncfs(false, function (error) {
      TwinkleStorage.syncing = false;
      if (!error) for (const path of covered) TwinkleStorage.changed.delete(path);
      // A file renamed while a flush was reading it fails that flush; the next one finds it.
      if (error) {
        TwinkleStorage.failures++;
        if (TwinkleStorage.failures >= 3)
          console.warn('twinkleling: the browser storage could not be written: ' + (error.message || error.name || error));
        if (TwinkleStorage.failures < 10) TwinkleStorage.again = true;
      } else {
        TwinkleStorage.failures = 0;
      }
      if (TwinkleStorage.again) { TwinkleStorage.again = false; TwinkleStorage.flush(); return; }
      for (const done of TwinkleStorage.waiting.splice(0)) done();
    });
  },
  // `done` runs once everything written so far is in IndexedDB (or storage has given up).
  waiting: [],
  flushThen: function (done) {
    TwinkleStorage.waiting.push(done);
    TwinkleStorage.flush();
  },
  // A page being closed or reloaded may be gone before IndexedDB has written: what has not
  // reached it yet is kept in localStorage at once (synchronous), and put back at the next start.
  stashKey: 'twinkleling-unflushed',
  stash: function () {
    const files = {};
    for (const path of TwinkleStorage.changed) {
      if (/\.tmp-/.test(path)) continue;
      try {
        const bytes = FS.readFile(path);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        files[path] = btoa(text);
      } catch (e) {
        files[path] = null;  // deleted
      }
    }
    try {
      if (Object.keys(files).length) localStorage.setItem(TwinkleStorage.stashKey, JSON.stringify(files));
    } catch (e) { /* too large for localStorage, or storage switched off: IndexedDB may still make it */ }
  },
  unstash: function () {
    let files = null;
    try { files = JSON.parse(localStorage.getItem(TwinkleStorage.stashKey) || 'null'); } catch (e) { files = null; }
    if (!files) return;
    for (const path in files) {
      if (!TwinkleStorage.under(path)) continue;
      try {
        if (files[path] === null) { FS.unlink(path); continue; }
        const text = atob(files[path]);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, bytes);
      } catch (e) { /* a folder that has gone */ }
      TwinkleStorage.changed.add(path);  // on to IndexedDB; stashed again if the page goes first
    }
    // Gone at once, so an old stash can never come back over later progress.
    localStorage.removeItem(TwinkleStorage.stashKey);
    TwinkleStorage.flush();
  },
  // "Save to Pictures" writes into the pictures folder; in a browser that is a download too.
  // So is "Export progress", whose file the player could not reach in the page's storage: it
  // goes from there once handed over.
  offered: new Map(),
  offer: function (path) {
    if (typeof path !== 'string') return;
    const progress = /^\/persist\/pictures\/Twinkleling\/Twinkleling-progress-[^/]+\.tar$/.test(path);
    if (!progress && !/^\/persist\/pictures\/.+\.png$/i.test(path)) return;
    const now = Date.now();
    if (now - (TwinkleStorage.offered.get(path) || 0) < 2000) return;
    TwinkleStorage.offered.set(path, now);
    let bytes;
    try { bytes = FS.readFile(path); } catch (e) { return; }
    // After the game's own write is over (it may still look at the file this frame).
    if (progress) setTimeout(function () { try { FS.unlink(path); } catch (e) { /* gone */ } }, 0);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: progress ? 'application/x-tar' : 'image/png' }));
    link.download = path.substring(path.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  },
  watch: function () {
    const wrap = function (name, pathOf) {
      const original = FS[name];
      FS[name] = function () {
        const result = original.apply(FS, arguments);
        TwinkleStorage.touch(pathOf.apply(null, arguments));
        return result;
      };
    };
    wrap('rename', function (from, to) { TwinkleStorage.offer(to); return to; });
    wrap('unlink', function (path) { return path; });
    wrap('rmdir', function (path) { return path; });
    // A file written in place (not renamed) is whole when it is closed.
    const close = FS.close;
    FS.close = function (stream) {
      const path = stream && stream.path;
      const written = stream && (stream.flags & 3) !== 0;  // O_WRONLY or O_RDWR
      const result = close.apply(FS, arguments);
      if (written && TwinkleStorage.touch(path)) TwinkleStorage.offer(path);
      return result;
    };
  },
};

// Pack files arrive by address: a read of a file not yet here starts its fetch and is tried
// again when it has come (platform/assets/worker_pool_web.cpp); a file the server does not have stays missing.
var TwinklePack = {
  missing: new Set(),
  pending: new Map(),  // path -> [job pointers]
  bytes: 0,
  fetch: function (path, job) {
    const waiting = TwinklePack.pending.get(path);
    if (waiting) { waiting.push(job); return; }
    TwinklePack.pending.set(path, [job]);
    Module.twinkleProgress && Module.twinkleProgress(TwinklePack.pending.size);
    const url = path.replace(/^\/assets\//, 'assets/').split('/').map(encodeURIComponent).join('/');
    fetch(url).then(function (response) {
      if (!response.ok) throw new Error(response.status);
      return response.arrayBuffer();
    }).then(function (buffer) {
      const bytes = new Uint8Array(buffer);
      TwinklePack.bytes += bytes.length;
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes);
    }).catch(function () {
      TwinklePack.missing.add(path);
    }).finally(function () {
      const jobs = TwinklePack.pending.get(path) || [];
      TwinklePack.pending.delete(path);
      Module.twinkleProgress && Module.twinkleProgress(TwinklePack.pending.size);
      for (const j of jobs) if (j) Module['_twinkle_pack_arrived'](j);
    });
  },
};
// Files a scene reads at once when it is built (not through the loader), by scene
// (prefetch.json): fetched in the background once the first screen is up, and a scene is
// switched to only when its own are here (browser/main.cpp), so no screen opens blank.
TwinklePack.here = function (path) {
  try { if (FS.analyzePath(path).exists) return true; } catch (e) { /* not here */ }
  return TwinklePack.missing.has(path);  // the server has none: nothing to wait for
};
TwinklePack.prefetch = function (paths) {
  for (const path of paths) if (!TwinklePack.here(path)) TwinklePack.fetch(path, 0);
};
TwinklePack.scenes = undefined;  // until prefetch.json has come
TwinklePack.learnScenes = function (scenes) {
  TwinklePack.scenes = scenes && typeof scenes === 'object' ? scenes : {};
  for (const name in TwinklePack.scenes) TwinklePack.prefetch(TwinklePack.scenes[name]);
};
TwinklePack.sceneReady = function (name) {
  if (TwinklePack.scenes === undefined) return false;
  const paths = TwinklePack.scenes[name] || [];
  const waiting = paths.filter(function (path) { return !TwinklePack.here(path); });
  TwinklePack.prefetch(waiting);  // first in line if they had not been asked for yet
  return waiting.length === 0;
};
Module['TwinklePack'] = TwinklePack;
Module['TwinkleStorage'] = TwinkleStorage;
