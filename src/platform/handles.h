// One table for every kit handle. Numbers come from one counter starting at 1 and are never
// reused, so a stale number can never reach a live object of another kind.
#pragma once

#include <memory>

enum class HandleKind { Image = 1, Sound = 2 };

int HandleCreate(HandleKind kind, std::shared_ptr<void> object);
// The object of a live handle of that kind, or null.
void* HandleGet(int handle, HandleKind kind);
template <class T> T* HandleGetAs(int handle, HandleKind kind)
{
    return static_cast<T*>(HandleGet(handle, kind));
}
// Called before a handle of the kind is dropped (the mixer stops its voices).
void HandleSetReleaseHook(HandleKind kind, void (*hook)(int handle, void* object));
int HandleDelete(int handle);   // 0, or -1 when not live
void HandleDeleteAll();         // at the kit's end; the counter keeps counting
int HandleLiveCount();
