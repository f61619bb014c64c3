#include "gruppo.h"

#include "requirements/caratteristiche_gruppo.h"

namespace mangora::test {

void Gruppo::gruppo(const std::string& specie, const std::string& categoria) {
    specie_attiva = specie;
    categoria_attiva = categoria;
    fabbisogni::azzera_fabbisogni();
    Posiz_campi();
}

void Gruppo::vacca(const std::string& categoria, const std::string& specie) {
    gruppo(specie, categoria);
    // X1 first: category 7 keeps its condition score in X1's row.
    numero(campo_ingestione_x1, 0);
    numero(campo_peso_vivo, 650);
    numero(campo_bcs, 3);
    numero(campo_ordine_parto, 5);
    numero(campo_giorni_lattazione, 150);
    numero(campo_latte, 30);
    numero(campo_grasso_latte, 3.8);
    numero(campo_proteine_latte, 3.3);
    numero(campo_perc_primipare, 30);
    numero(campo_ingestione_x2, 1);
}

}  // namespace mangora::test
