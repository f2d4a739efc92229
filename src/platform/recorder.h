// Records kit calls for tests: every drawing, text and sound operation appends one entry while a
// recorder is installed. Costs one pointer test per call otherwise.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

struct KitCall {
    std::string op;           // the kit operation's name, e.g. "GfxDrawImage"
    int handle = -1;          // image or sound handle, -1 when none
    std::vector<double> args; // the other arguments in order
    std::string text;         // path or text, when the call has one
    int clip[4] = {0, 0, 0, 0};   // draw area at the time of the call (drawing only)
};

extern std::vector<KitCall>* gKitRecorder;

void KitRecordCall(const char* op, int handle, std::initializer_list<double> args,
                   const char* text = nullptr);

inline void KitRecord(const char* op, int handle, std::initializer_list<double> args,
                      const char* text = nullptr)
{
    if (gKitRecorder) KitRecordCall(op, handle, args, text);
}
