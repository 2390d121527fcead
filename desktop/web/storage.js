// The profile's folder is kept in the browser's IndexedDB. It is read in before the game starts; each
// time the game has replaced a file whole, the folder is written back in one transaction, so the
// stored profile is always a whole one. One write at a time: a save during a write is queued.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persistent');
  FS.mount(IDBFS, {}, '/persistent');
  addRunDependency('lasting storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('outpost: cannot read the stored profile: ' + error);
    removeRunDependency('lasting storage');
  });
});

Module.storage = { writing: false, again: false, written: 0 };
Module.persistFiles = function () {
  var storage = Module.storage;
  if (storage.writing) {
    storage.again = true;
    return;
  }
  storage.writing = true;
  FS.syncfs(false, function (error) {
    storage.writing = false;
    if (error) console.error('outpost: cannot store the profile: ' + error);
    else storage.written++;
    if (storage.again) {
      storage.again = false;
      Module.persistFiles();
    }
  });
};
