#pragma once
// The mix rows and the feed and mix columns of a set of an older layout,
// converted when the set is opened.
namespace mangora {

// Converts the open set (`db_set`, sets/stato.h) in one transaction: the old
// keys of "miscele" (1000 mix + 12 group + 10 variant) become the current
// ones, "razione" is widened to 212 fields with the mixes at ordinals 202 to
// 211, and "miscele" to 203 fields with feed place p at ordinal p + 2. A set
// that cannot be converted whole is refused with a message and left as it
// was. Reopens "razione" and "miscele" into their handles.
void aggiorna_mymiscele();

}  // namespace mangora
