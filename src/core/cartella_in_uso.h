#pragma once
// The program folder taken for the run: a second copy of the program on the
// same folder would write the same files (a compaction of one copy emptied
// the feed database of the other), and what a killed run left half written
// is cleared once no other copy can be writing it.
namespace mangora {

// Takes the lock of dir_programma for this run (one held already on it
// stays). When another copy of the program holds it the user is told, and
// false: the start-up ends. A writable folder whose file system refuses
// locks is told too, and the run goes on unguarded.
bool prendi_cartella_programma();

// Removes the program's own leftovers of interrupted writes in the program
// folder and its direct subfolders: the temporary files of a save or a
// download (crea_file_temporaneo) and the scratch "tempor.mdb" of
// compactions and set checks. Only while this run holds the folder's lock:
// without it nothing is removed. A leftover that cannot be removed stays,
// silently.
void togli_file_temporanei();

}  // namespace mangora
