#include "gruppo.h"

namespace mangora::test {

void Gruppo::gruppo(const std::string& specie, const std::string& categoria) {
    specie_attiva = specie;
    categoria_attiva = categoria;
    fabbisogni::azzera_fabbisogni();
    const char c = categoria.empty() ? ' ' : categoria[0];
    campo_taglia = 3;
    campo_stagione = 4;
    campo_stabulazione = 5;
    campo_tecnica_alim = 6;
    campo_disponibilita = 7;
    campo_razza = 8;
    if (specie == "BOVINI") {
        campo_razza = 10;
        campo_sesso = 8;
        campo_ordine_parto = 3;
        if (c == '3' || c == '4' || c == '5' || c == '8') {
            campo_peso_vivo = 4, campo_var_peso = 5, campo_bcs = 6;
            return;
        }
        campo_perc_primipare = 4, campo_peso_vivo = 5, campo_var_peso = 6, campo_giorni_lattazione = 7;
        campo_bcs = c == '6' ? 8 : 14;
        if (c == '2' || c == '7') {
            campo_latte = 8, campo_grasso_latte = 9, campo_proteine_latte = 10;
            campo_ingestione_x1 = 11, campo_ingestione_x2 = 12;
            campo_bcs = c == '7' ? 11 : 20;
        }
    } else if (specie == "SUINI") {
        campo_disponibilita = 6;
        campo_ordine_parto = 4, campo_peso_vivo = 5, campo_var_peso = 6, campo_giorni_lattazione = 7;
        campo_latte = 8, campo_proteine_latte = 9, campo_ingestione_x2 = 3;
    } else if (specie == "EQUINI") {
        campo_ordine_parto = 3, campo_perc_primipare = 5, campo_peso_vivo = 4, campo_var_peso = 6;
        campo_giorni_lattazione = 7, campo_latte = 8, campo_grasso_latte = 9;
        if (c > '2' && c <= '9') {
            campo_var_peso = 5;
            campo_ingestione_x1 = c == '6' ? 5 : 6;
            campo_cavalli_x1 = 6, campo_cavalli_x2 = 7, campo_cavalli_x3 = 8, campo_cavalli_x4 = 9;
            campo_cavalli_x5 = 10;
        }
    } else if (specie == "OVINI") {
        if (c == '5') campo_sesso = 8;
        campo_ordine_parto = 3, campo_perc_primipare = 7, campo_peso_vivo = 4, campo_var_peso = 5;
        campo_giorni_lattazione = 6, campo_latte = 7, campo_grasso_latte = 8, campo_proteine_latte = 9;
        if (c == '2') campo_ingestione_x1 = 7, campo_latte = 8, campo_grasso_latte = 9;
    }
}

}  // namespace mangora::test
