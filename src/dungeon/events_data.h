// The story-event scripts, as events_data.cpp defines them.
#pragma once

// One step of a script (the columns of gEventSteps hold the same fields).
struct EventStep {
    int duration;
    int sound;
    int side;
    int lineCount;
    int mirrored[2];
    int targetX[2];
};

// An event's script: its two portrait pictures (-1 none) and its steps, the end step last.
struct EventScript {
    int character[2];
    const EventStep* steps;   // nullptr: the event has no script
    int count;
};

extern const EventScript kEventScripts[15];
