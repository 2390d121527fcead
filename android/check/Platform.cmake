# The Android library's platform for scripts/android-check, which compiles and links it on this
# machine: the desktop's libraries (pkg-config), the JDK's jni.h, and stand-ins for what only Android
# has (its log, SDL's Android functions). The library is only linked, never run, so the stand-ins do
# the least that links.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Iconv REQUIRED)

set(OUTPOST_JNI_INCLUDE "" CACHE PATH "The folder of the JDK's jni.h (scripts/android-check finds it)")
if(NOT EXISTS "${OUTPOST_JNI_INCLUDE}/jni.h")
  message(FATAL_ERROR "OUTPOST_JNI_INCLUDE must name the folder of jni.h (openjdk-17-jdk-headless)")
endif()

# Every source sees what the NDK's compiler shows it (and SDL's headers their Android part).
add_compile_definitions(__ANDROID__=1)

add_library(android_standins SHARED ${CMAKE_CURRENT_LIST_DIR}/AndroidStandIns.cpp)
target_include_directories(android_standins PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include
  ${OUTPOST_JNI_INCLUDE} ${OUTPOST_JNI_INCLUDE}/linux)
target_link_libraries(android_standins PRIVATE PkgConfig::SDL2)
add_library(Android::Platform ALIAS android_standins)
