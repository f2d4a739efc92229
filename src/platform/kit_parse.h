// Strict number parsing for the kit's settings and scripts: the whole text must be the number.
#pragma once

#include <cstdint>
#include <string_view>

// Decimal, or hexadecimal with "0x"; an optional leading '-'. False on anything else or overflow.
bool KitParseInt(std::string_view text, int64_t* out);
