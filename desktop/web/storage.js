// The profile's folder, with the settings file, is kept in the browser's IndexedDB. It is read in
// before the game starts; each time the game has replaced a file whole, the folder is written back
// in one transaction, so the stored profile is always a whole one. One write at a time: a save
// during a write is queued.
//
// Storage faults are the player's to know, and never cost a stored profile:
//   no IndexedDB (some private windows)  the game plays on from memory; a notice says progress is not kept
//   a write refused (storage full, blocked)  the same notice at the first failed save; later saves try again
//   a stored profile that cannot be read  the game plays from memory and never writes, so the profile
//                                         and the settings stay as they were for a later visit; the
//                                         notice says so
// The notices speak the page's language (the page shows each in the language it speaks).
Module.storageTexts = {
  none: { zh: '此浏览器不能保存进度：关闭页面后，本次的进度将会丢失。',
          en: 'This browser cannot keep your progress: it will be lost when the page is closed.' },
  failed: { zh: '进度没能保存（浏览器的存储已满或被阻止）：关闭页面后，本次的进度将会丢失。',
            en: 'Your progress could not be saved (the browser\'s storage is full or blocked): it will be lost when the page is closed.' },
  unreadable: { zh: '读不出此前保存的进度：它原样保留，不会被覆盖；本次的进度不会保存。',
                en: 'The progress saved before cannot be read: it is kept as it is, never written over, and this visit\'s progress is not saved.' },
};
Module.storage = { state: 'ok', writing: false, again: false, written: 0, failed: 0 };

Module.storageFault = function (state, error) {
  var storage = Module.storage;
  if (error) console.error('outpost: storage: ' + state + ': ' + error);
  if (storage.state === 'ok') {
    storage.state = state;
    if (Module.showNotice) Module.showNotice(Module.storageTexts[state]);
  }
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persistent');
  if (typeof indexedDB === 'undefined' || !indexedDB) {
    Module.storageFault('none');
    return;
  }
  FS.mount(IDBFS, {}, '/persistent');
  addRunDependency('lasting storage');
  FS.syncfs(true, function (error) {
    if (error) Module.storageFault('unreadable', error);
    removeRunDependency('lasting storage');
  });
});

Module.persistFiles = function () {
  var storage = Module.storage;
  if (storage.state === 'none' || storage.state === 'unreadable') return;
  if (storage.writing) {
    storage.again = true;
    return;
  }
  storage.writing = true;
  FS.syncfs(false, function (error) {
    storage.writing = false;
    if (error) {
      storage.failed++;
      Module.storageFault('failed', error);
    } else {
      storage.written++;
    }
    if (storage.again) {
      storage.again = false;
      Module.persistFiles();
    }
  });
};
