#pragma once

// Qt's own Arabic texts (the file dialogs' captions and buttons, the context
// menus of the boxes), from the system's Qt translations. Call it once the
// application object exists; returns whether they were found.
bool LoadQtArabicTranslations();
