#pragma once

// The files compiled into the core library (database scripts, built-in
// pictures). A static library's resources must be registered before use.
void InitCoreResources();
