#pragma once

// Puts the real Qt message boxes, input box and file dialogs behind the
// prompt seam; a backend that tests install still comes first.
void InstallDialogPrompts();
