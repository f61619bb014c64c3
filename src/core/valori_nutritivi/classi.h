#pragma once
// Recognition of the feed in the masks by its class text (classification
// row 2) and its name (row 1).
#include <string>
#include <string_view>

namespace mangora::classi {

const std::string& nome_alimento();
const std::string& classe_alimento();

// The first three characters of the class text equal `codice` ("F.F"), case-sensitive.
bool codice_classe(std::string_view codice);
// The first character of the class text is `lettera`, case-sensitive.
bool inizia_classe(char lettera);
// The first character of the class text, upper-cased, is `lettera`.
bool inizia_classe_maiuscola(char lettera);
// The upper-cased class text matches `modello` (* any run of characters).
bool classe_come(std::string_view modello);
// The class text as written matches `modello`.
bool classe_come_scritta(std::string_view modello);
// The upper-cased name matches `modello`.
bool nome_come(std::string_view modello);
// Legumes and the like: the upper-cased name begins "MEDIC", "SULL", "TR" or "VECC".
bool gruppo_nome();
// The upper-cased name begins "MAIS" or "SORGO".
bool nome_mais_sorgo();

// Wildcard match: * stands for any run of characters, every other character for itself.
bool come(std::string_view testo, std::string_view modello);
std::string maiuscolo(std::string_view testo);

}  // namespace mangora::classi
