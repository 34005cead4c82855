#pragma once

// Called first thing at start-up, before any thread runs: every thread takes
// its memory from the main thread's pool. Left to itself the C library gives
// threads pools of their own, and a print preview renders its page in a
// thread of its own: each preview's image would stay behind in another pool,
// where no later preview finds it. Large blocks keep the C library's own
// threshold: a block freed and taken again (a statement's lines, a grid's
// rows) comes back from the pool already in memory instead of mapped afresh
// and faulted in page by page.
void ShareOneMemoryPool();
