/*
 * Parses a whole string as a signed 64-bit number: an optional '-', then decimal digits or "0x"
 * hex digits, which std::from_chars reads as unsigned before the sign is applied.
 */
#include "kit_parse.h"

#include <charconv>

bool KitParseInt(std::string_view text, int64_t* out)
{
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return false;
    uint64_t value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (err != std::errc() || end != text.data() + text.size()) return false;
    // The magnitude must fit int64_t, so "-9223372036854775808" is refused too.
    if (value > uint64_t(INT64_MAX)) return false;
    *out = negative ? -int64_t(value) : int64_t(value);
    return true;
}
