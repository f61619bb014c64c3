#include "requirements/modelli/fabbisogni.h"

#include "core/valori_nutritivi/classi.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "requirements/stato.h"

namespace mangora::fabbisogni {

Valore N(int posizione) { return Valore(valori_masc[1].at(posizione)); }

std::string T(int posizione) { return classi::maiuscolo(testi_masc[1].at(posizione)); }

Valore R(int codice) {
    const int riga = pos_par_raz.at(codice);
    return Valore(riga != 0 ? valori_masc[3].at(riga) : fabbisogni_fuori_lista.at(codice));
}

float& ricalcolato(int codice) { return fabbisogni_ricalc[pos_par_raz.at(codice)]; }

PesoVivo peso_vivo() {
    const double BW = N(campo_peso_vivo);
    return {BW, potenza(BW, 0.75), N(campo_var_peso)};
}

void per_ss(std::initializer_list<std::pair<int, double>> quote) {
    for (const auto& [codice, k] : quote) R(codice) = k * R(1);
}

char cifra_categoria() { return categoria_attiva.empty() ? '\0' : categoria_attiva[0]; }

void azzera_fabbisogni() {
    for (int r = 1; r <= n_param_raz; ++r) valori_masc[3][r] = 0;
    fabbisogni_fuori_lista.fill(0);
}

}  // namespace mangora::fabbisogni
