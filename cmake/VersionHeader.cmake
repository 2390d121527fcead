# Writes the version header at every build: the project's version and the commit it is built from
# (empty outside a git checkout). The header is rewritten only when it changes, so an unchanged
# tree does not relink.
#   cmake -DSOURCE_DIR=... -DVERSION=... -DTEMPLATE=... -DOUTPUT=... -P VersionHeader.cmake
set(OUTPOST_COMMIT "")
set(OUTPOST_COMMIT_MODIFIED 0)
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
    OUTPUT_VARIABLE OUTPOST_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(OUTPOST_COMMIT "")
  else()
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} status --porcelain --untracked-files=no
      OUTPUT_VARIABLE changes ERROR_QUIET)
    if(NOT changes STREQUAL "")
      set(OUTPOST_COMMIT_MODIFIED 1)
    endif()
  endif()
endif()
set(OUTPOST_VERSION ${VERSION})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
