#include "support/run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "support/png_read.h"

extern char** environ;

int RunProgram(const std::vector<std::string>& extraEnv)
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        if (entry.rfind("RAVELKEEP_", 0) != 0) env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = fork();
    if (pid == 0) {
        char* argv[] = {const_cast<char*>(RAVELKEEP_PROGRAM), nullptr};
        execve(RAVELKEEP_PROGRAM, argv, envp.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ReadProgramShot(const std::string& folder, int frame, std::vector<uint32_t>* rgb)
{
    char name[64];
    snprintf(name, sizeof name, "/frame%05d.png", frame);
    std::ifstream in(folder + name, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    return ReadPng(bytes, &w, &h, rgb) && w == 400 && h == 490;
}
