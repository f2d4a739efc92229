#include "handles.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

namespace {

struct HandleEntry {
    HandleKind kind;
    std::shared_ptr<void> object;
};

std::unordered_map<int, HandleEntry> gHandleTable;
int gNextHandle = 1;   // never reset, so a number is never handed out twice
void (*gReleaseHooks[3])(int, void*) = {nullptr, nullptr, nullptr};

int KindIndex(HandleKind kind)
{
    int k = static_cast<int>(kind);
    return (k >= 0 && k < 3) ? k : 0;
}

}  // namespace

int HandleCreate(HandleKind kind, std::shared_ptr<void> object)
{
    if (!object || gNextHandle == INT_MAX) return -1;
    int handle = gNextHandle++;
    gHandleTable.emplace(handle, HandleEntry{kind, std::move(object)});
    return handle;
}

void* HandleGet(int handle, HandleKind kind)
{
    if (handle <= 0) return nullptr;
    auto it = gHandleTable.find(handle);
    if (it == gHandleTable.end() || it->second.kind != kind) return nullptr;
    return it->second.object.get();
}

void HandleSetReleaseHook(HandleKind kind, void (*hook)(int handle, void* object))
{
    gReleaseHooks[KindIndex(kind)] = hook;
}

int HandleDelete(int handle)
{
    if (handle <= 0) return -1;
    auto it = gHandleTable.find(handle);
    if (it == gHandleTable.end()) return -1;
    // Take the entry out first, so a hook that looks the handle up sees it gone and the object
    // stays alive until the hook has run.
    HandleEntry entry = std::move(it->second);
    gHandleTable.erase(it);
    if (auto hook = gReleaseHooks[KindIndex(entry.kind)]) hook(handle, entry.object.get());
    return 0;
}

void HandleDeleteAll()
{
    std::vector<int> live;
    live.reserve(gHandleTable.size());
    for (const auto& [handle, entry] : gHandleTable) live.push_back(handle);
    std::sort(live.begin(), live.end());
    for (int handle : live) HandleDelete(handle);
}

int HandleLiveCount()
{
    return static_cast<int>(gHandleTable.size());
}
