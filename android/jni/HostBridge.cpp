// The Android host's answers to the game's host requests: static methods of the Java class
// "android/pay/PayJava", looked up by name and signature. A missing class or method is not an
// error: the void requests do nothing and the music question answers yes.
#include <jni.h>

#include <SDL.h>

#include "app/VqHostBridge.h"

namespace {

struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass type = nullptr;
    jmethodID method = nullptr;

    StaticMethod(const char* name, const char* signature)
    {
        env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
        if (!env) return;
        type = env->FindClass("android/pay/PayJava");
        if (!type) {
            env->ExceptionClear();
            return;
        }
        method = env->GetStaticMethodID(type, name, signature);
        if (!method) env->ExceptionClear();
    }
    ~StaticMethod()
    {
        if (env && type) env->DeleteLocalRef(type);
    }
    explicit operator bool() const { return method != nullptr; }
};

void callVoid(const char* name)
{
    StaticMethod call(name, "()V");
    if (!call) return;
    call.env->CallStaticVoidMethod(call.type, call.method);
    if (call.env->ExceptionCheck()) call.env->ExceptionClear();
}

}   // namespace

extern "C" {

void androidExit()
{
    callVoid("exitGame");
}
bool androidAsksBeforeExit()
{
    return false;
}
bool androidHasKeyboard()
{
    return false;
}   // a phone: the finger only
bool androidHasWindow()
{
    return false;
}   // the whole screen, always
bool androidIsFullscreen()
{
    return true;
}
void androidSetFullscreen(bool)
{
}   // the phone's back key leaves as it always has
void androidAbout()
{
    callVoid("about");
}
bool androidMoreGame()
{
    callVoid("moreGame");
    return true;
}

bool androidMusic()
{
    StaticMethod call("isJniMusic", "()Z");
    if (!call) return true;
    const jboolean on = call.env->CallStaticBooleanMethod(call.type, call.method);
    if (call.env->ExceptionCheck()) {
        call.env->ExceptionClear();
        return true;
    }
    return on == JNI_TRUE;
}
}
