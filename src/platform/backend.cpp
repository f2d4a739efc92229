// The backend in use and the choice made when the kit starts.
#include "backend.h"

#include <cstdlib>
#include <cstring>

#include "headless.h"
#include "log.h"

namespace {
// Sole owner of the backend in use; KitInstallBackend replaces it and KitPrepareBackend fills it
// only while empty.
std::unique_ptr<Backend> gBackend;
}

Backend* KitBackend()
{
    return gBackend.get();
}

void KitInstallBackend(std::unique_ptr<Backend> backend)
{
    gBackend = std::move(backend);
}

int KitPrepareBackend()
{
    // An existing backend is kept as is, so one installed by a test survives.
    if (gBackend) return 0;
    const char* headless = getenv("RAVELKEEP_HEADLESS");
    if (headless && strcmp(headless, "1") == 0) {
        gBackend = MakeHeadlessBackend();
        if (HeadlessConfigureFromEnvironment() != 0) {
            // A failed headless setup leaves no backend, so the next call starts over.
            gBackend.reset();
            return -1;
        }
        return 0;
    }
    gBackend = MakeSdlBackend();
    return gBackend ? 0 : -1;
}
