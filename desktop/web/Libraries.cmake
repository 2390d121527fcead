# The libraries of the web build, as scripts/web-libs installed them under OUTPOST_WEB_PREFIX, under
# the names the desktop build gives its system libraries, so that engine/ and Classes/ link the same.
set(OUTPOST_WEB_PREFIX "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "The web build's libraries (scripts/web-libs)")

function(outpost_web_library name)
  set(libraries)
  foreach(library ${ARGN})
    set(file "${OUTPOST_WEB_PREFIX}/lib/lib${library}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: scripts/web-libs builds it")
    endif()
    list(APPEND libraries "${file}")
  endforeach()
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${OUTPOST_WEB_PREFIX}/include/SDL2;${OUTPOST_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

# In link order: each library before the ones it uses.
outpost_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_mixer SDL2_image SDL2 freetype vorbisfile vorbis ogg png16 jpeg z)
outpost_web_library(PkgConfig::TINYXML2 tinyxml2)
outpost_web_library(ZLIB::ZLIB z)
outpost_web_library(nlohmann_json::nlohmann_json)
add_library(Iconv::Iconv INTERFACE IMPORTED)   # iconv is part of emscripten's C library
