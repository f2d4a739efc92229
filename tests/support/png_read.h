// Decodes a PNG (a screenshot) into 0x00RRGGBB pixels for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool ReadPng(const std::string& bytes, int* w, int* h, std::vector<uint32_t>* rgb);
