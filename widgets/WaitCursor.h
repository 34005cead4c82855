#pragma once

// Shows the busy cursor over every window while a statement waits for books
// that another program holds, and puts the cursor back when it is done.
void InstallWaitCursor();
