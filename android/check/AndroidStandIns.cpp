// What only Android has, as scripts/android-check links against it: Android's log and SDL's
// Android functions (their declarations are SDL's own, shown by __ANDROID__). Nothing runs them.
#include <android/log.h>

#include <SDL.h>

#include <cstdio>

extern "C" int __android_log_write(int priority, const char* tag, const char* text)
{
    return std::fprintf(stderr, "%s: %s\n", tag, text);
}

extern "C" void* SDL_AndroidGetJNIEnv(void) { return nullptr; }
extern "C" const char* SDL_AndroidGetInternalStoragePath(void) { return "."; }
