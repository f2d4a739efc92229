// Town: the hub and its screens.
#pragma once

// One frame of the town screen chosen by the town's scene.
void RunTownScene();
