// The species and school lists of the top strip. Reaches the parameter
// model (order and definitions, the ration list), the species
// configuration and requirement rows, the ration engine, the mask engine
// and the characteristics window's model switches and columns.
#include <string>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/valori_nutritivi/classi.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/elenchi_valori.h"
#include "masks/mostra1.h"
#include "masks/ricalcolo.h"
#include "masks/stato.h"
#include "parameters/catalogo.h"
#include "parameters/lista_razione.h"
#include "parameters/ordine_parametri.h"
#include "ration_view/colonne.h"
#include "ration_view/grafico.h"
#include "requirements/configurazione_specie.h"
#include "requirements/maschere_fabbisogni.h"
#include "requirements/stato.h"

namespace mangora {

void FormMDIalimenti::Combo3_Click() {
    if (modo_lavoro == 5) config_modificata = 1;
    if (modo_lavoro == 8) kg_d_registra();
    specie_attiva = Combo3.Text();
    Ord_par();
    paramsp();
    Apri_conf_specie();
    // A list open for the group's choice offers the new species' answers.
    if (modo_lavoro == 5) rinnova_elenco_aperto();
}

void FormMDIalimenti::Combo4_Click() {
    proteggi("Mdi_definisci_tecnic_Click", [this] {
        if (nomi_tecnici[2].empty()) {
            avviso("Solo un Tecnico nell'elenco. Definirne altri con procedura 'Aggiungi Tecnico'", "Messaggio");
            return;
        }
        const int modo = modo_lavoro;
        if (modo == 8) {
            // The profile's name chooses the model of the characteristics window.
            const std::string nome = classi::maiuscolo(Combo4.Text());
            const auto inizia = [&](const char* prefisso) { return nome.rfind(prefisso, 0) == 0; };
            grafico.GroupPush3D13.Value(inizia("CNCPS"));
            if (inizia("NRC")) grafico.SSRibbon2.Value(true);
            if (inizia("QA")) grafico.SSRibbon1.Value(true);
            kg_d_registra();
        }
        tecnico_attivo = Combo4.Text();
        const bool del_gruppo = modo == 5 || modo == 8;
        ord_par_raz(del_gruppo ? db::Valore(categoria_attiva.substr(0, 1)) : db::Valore(1), 1, "ordine");
        if (modo == 8) {
            richiama_area_lavoro(true);
            Param_output();
            aggiorna_risultati();
        }
        if (modo == 5) {
            for (masc_attiva = 1; masc_attiva <= 4; ++masc_attiva) parfab();
            calcola();
            dispcalcolati(0);
            masc_attiva = 1;
            finestre_maschera(1).SetFocus();
        }
    });
}

}  // namespace mangora
