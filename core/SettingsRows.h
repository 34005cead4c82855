#pragma once

class Connection;
struct ProgramState;

// Reads the settings rows into the program-wide variables. A column without
// a value leaves its variable as it was. False when the rows cannot be read
// or one of the rows read here is missing: such books are no books the
// program can start on.
bool LoadSettingsRows(Connection &connection, ProgramState &state);
