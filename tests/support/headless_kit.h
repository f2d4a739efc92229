// A kit run on a fresh headless backend inside a fresh temporary folder: the backend is
// installed at construction (configure it, then call Start), and the kit is ended and the
// backend dropped at destruction.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/log.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/kit_state.h"
#include "support/temp_dir.h"

class HeadlessKit {
public:
    HeadlessKit()
    {
        // Each kit starts with no lines on screen from an earlier test's kit.
        KitLogClearMemory();
        KitInstallBackend(MakeHeadlessBackend());
    }
    ~HeadlessKit()
    {
        if (gKit.running) SysEndKit();
        KitInstallBackend(nullptr);
    }
    int Start() { return SysInitKit(); }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = getenv(name)) {
            had_ = true;
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};
