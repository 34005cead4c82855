#pragma once

// What the program does to its application before the first window:
// right-to-left layout, the shared palette and style, Qt's own Arabic texts,
// the program's fonts, the prompts seam and the busy cursor of a wait.
void SetUpApplication();
