#pragma once
// The settings file "set-KZ" and the small text files read at start-up:
// the print ratio names "rap_stmp"; the check of the printer font.
namespace mangora {

// Reads "set-KZ" of the current folder (or of a folder the user types when
// it is not there), fixes `dir_programma` and the settings, then checks the
// printer font.
void leggiset();
// Writes the settings into `dir_programma` & "set-KZ", one per line.
void salvaset();
// Gives the printer the print font of the settings, or its first font (with
// a warning) when it lacks that one.
void font_stampa();
// Reads the 20 numerator and denominator names of "rap_stmp".
void Chiama_rap_stampa();

}  // namespace mangora
