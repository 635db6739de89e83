// The "guncelle" command: manifest, verified download, extraction and folder swap.
#pragma once

// Returns the exit code: 0 updated, 2 already current, 1 failure. Exactly one report: a line on
// standard output and, when boxes is set, the same text in a message box.
int guncelle(bool boxes);
