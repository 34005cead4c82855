#pragma once

// Called first thing at start-up, before any thread runs: blocks of a
// megabyte or more (page images, window buffers, whole PDFs) are mapped on
// their own and handed back to the system as soon as they are freed. Left to
// itself the C library keeps such a block, once freed, in the pool of the
// thread that took it, and a print preview renders its page in a thread of
// its own: each preview's image would stay behind in another pool.
void KeepLargeBlocksOutOfPools();
