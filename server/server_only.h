// The "sunucu" command: the server alone on the first free port of the table.
#pragma once

// Prints the address line and serves until serving fails; returns at once, silently, when no
// port of the table is free.
void yalnizSunucu();
