# scripts/test builds with it: a warning in the engine, the game or their hosts fails the build. The
# desktop build and the Android library's (android/jni) share it.
option(OUTPOST_WERROR "Treat warnings as errors in the engine, the game and the desktop host" OFF)
function(outpost_warnings_are_errors target)
  if(OUTPOST_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
