// Running a piece of a test in a child process: for what must not touch the test process (a file
// size limit, a changed user), and for crash tests. The child's kit log lines come back.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ChildRun {
    bool exited = false;               // the child ran the body to its end
    std::vector<std::string> log;      // the kit log lines the body added
    std::string summary;               // what the body answered
};

// Runs `body` in a forked child. With `unprivileged`, a child of root first becomes the user
// nobody (root passes every permission check, so a read-only folder only stops someone else);
// the folders it needs must be open to others.
ChildRun RunInChild(bool unprivileged, const std::function<std::string()>& body);
