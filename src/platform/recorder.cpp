/*
 * Builds one KitCall from each recorded operation, with the surface's clip rectangle at that
 * moment, and appends it to the installed list.
 */
#include "recorder.h"

#include "kit_state.h"

std::vector<KitCall>* gKitRecorder = nullptr;

void KitRecordCall(const char* op, int handle, std::initializer_list<double> args, const char* text)
{
    KitCall call;
    call.op = op;
    call.handle = handle;
    call.args.assign(args.begin(), args.end());
    if (text) call.text = text;
    call.clip[0] = gKit.surface.clip.x1;
    call.clip[1] = gKit.surface.clip.y1;
    call.clip[2] = gKit.surface.clip.x2;
    call.clip[3] = gKit.surface.clip.y2;
    gKitRecorder->push_back(call);
}
