// The program itself, run as a separate process in the current folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Runs the program with the environment of the tests minus every RAVELKEEP_ setting, plus
// extraEnv ("NAME=value" entries); answers its exit status, -1 when it did not exit normally.
int RunProgram(const std::vector<std::string>& extraEnv);

// The screenshot of frame `frame` that RAVELKEEP_SHOTS saved below `folder` (a 400 x 490 PNG),
// as 0x00RRGGBB pixels; false when it is missing or not that size.
bool ReadProgramShot(const std::string& folder, int frame, std::vector<uint32_t>* rgb);
