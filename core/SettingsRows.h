#pragma once

class Connection;
struct ProgramState;

// Reads the settings rows into the program-wide variables. A code without a
// row, or a column without a value, leaves its variable as it was.
void LoadSettingsRows(Connection &connection, ProgramState &state);
