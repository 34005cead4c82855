#pragma once

// Maps the font names the windows and reports ask for ("Cairo", "Arabic
// Transparent", "Arial", ...) onto the Arabic fonts installed here.
void MapProgramFonts();
