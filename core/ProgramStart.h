#pragma once

// What the program sets first thing in main(), before any thread runs. The
// benchmarks start through it too, so they measure the program as it runs.
void PrepareProcess();
