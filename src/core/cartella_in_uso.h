#pragma once
// The program folder taken for the run: a second copy of the program on the
// same folder would write the same files (a compaction of one copy emptied
// the feed database of the other), and what a killed run left half written
// is cleared once no other copy can be writing it.
namespace mangora {

// Takes the lock of dir_programma for this run (one held already on it
// stays). When another copy of the program holds it the user is told, and
// false: the start-up ends.
bool prendi_cartella_programma();

// Removes the program's own leftovers of interrupted writes in the program
// folder and its subfolders: "<file>.tmpNNNNNN" of a file written in place
// of another, "<file>.scaricato" of a download, and the scratch
// "tempor.mdb" of compactions and set checks. Called with the lock held;
// a leftover that cannot be removed stays, silently.
void togli_file_temporanei();

}  // namespace mangora
