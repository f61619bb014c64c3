#include "sets/gruppi.h"

#include "core/avvisi.h"
#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "platform/numeri.h"
#include "platform/ui/dialoghi.h"
#include "requirements/configurazione_specie.h"
#include "requirements/stato.h"
#include "sets/chiavi_set.h"
#include "sets/database_set.h"
#include "sets/modello_set.h"
#include "sets/slot_gruppi.h"
#include "sets/stato.h"

namespace mangora {

namespace {

const std::string titolo_avvertimento = "Avvertimento";

// The group on which "gruppi" stands becomes the active one. Its extra
// rations are read on every path, the fallback to the first group too, so
// that no group works with those of another.
void attiva_gruppo_corrente() {
    id_gruppo_attivo = tab_gruppi(1).singola();
    capi_piu_meno = 0;
    if (tab_gruppi.numero_campi() > 4) {
        const db::Valore capi = tab_gruppi(4);
        if (!capi.null()) capi_piu_meno = Val(capi.testo());
    }
}

}  // namespace

void cerca_indice_gruppo() {
    const auto& lista = MDIalimenti.Combo2;
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.List(i) == lista.Text()) indice_gruppo_combo = static_cast<float>(i);
}

void cerca_gruppo_attivo(int flag) {
    proteggi("cerca_gruppo_attivo", [flag] {
        tab_gruppi.indice("nome");
        tab_gruppi.seek("=", nome_gruppo_attivo);
        if (!tab_gruppi.nomatch()) {
            attiva_gruppo_corrente();
            if (flag == 1) setta_specie();
            return;
        }
        if (!nome_gruppo_attivo.empty())
            avviso("Gruppo " + nome_gruppo_attivo + " non trovato", titolo_avvertimento);
        cerca_primo_gruppo();
    });
}

void cerca_primo_gruppo() {
    proteggi("cerca_primo_gruppo", [] {
        tab_gruppi.indice("nome");
        tab_gruppi.move_first();
        if (tab_gruppi.eof()) {
            id_gruppo_attivo = 0;
            return;
        }
        attiva_gruppo_corrente();
        nome_gruppo_attivo = tab_gruppi(0).testo_o_vuoto();
        setta_specie();
    });
}

int primo_id_libero() {
    tab_gruppi.indice("posizione");
    for (int id = 1; id <= 1000; ++id) {
        tab_gruppi.seek("=", id);
        if (tab_gruppi.nomatch()) return id;
    }
    return 0;
}

void cerca_gruppo_vuoto() {
    proteggi("cerca_gruppo_vuoto", [] {
        if (const int id = primo_id_libero()) id_gruppo_attivo = static_cast<float>(id);
    });
}

void combo_nomegr() {
    proteggi("combo_nomegr", [] {
        auto& lista = MDIalimenti.Combo2;
        lista.Clear();
        for (tab_gruppi.move_first(); !tab_gruppi.eof(); tab_gruppi.move_next())
            lista.AddItem(tab_gruppi(0).testo_o_vuoto());
        lista.Text("Elenco Gruppi");
        if (lista.ListCount() > 0 && !lista.List(0).empty()) lista.Text(lista.List(0));
    });
}

bool gruppo_eliminabile() {
    if (MDIalimenti.Combo2.ListCount() >= 2) return true;
    avviso("Non si può cancellare l'unico gruppo presente nel file", "Messaggio di aiuto");
    return false;
}

std::string digita_nome_gruppo(const std::string& prompt, const std::string& titolo) {
    std::string nome;
    do {
        nome = ui::InputBox(prompt, titolo, nome);
        if (nome.empty()) return nome;
    } while (!nome_entro_campo(nome, lunghezza_nome_gruppo));
    return nome;
}

int controlla_nome_spazi(const std::string& nome) {
    if (nome.find_first_not_of(' ') != std::string::npos) return 1;
    avviso("Non si può mettere un nome composto da soli spazi", titolo_avvertimento);
    return 0;
}

bool nome_gruppo_occupato(const std::string& nome) {
    const std::string cercato = Trim(nome);
    const auto& lista = MDIalimenti.Combo2;
    for (int i = 0; i < lista.ListCount(); ++i)
        if (Trim(lista.List(i)) == cercato) return true;
    // The name index does not tell letter case apart: "Vacche" and "vacche"
    // would be one group to every look-up.
    db::Recordset gruppi = db_set.apri_tabella("gruppi");
    gruppi.indice("nome");
    gruppi.seek("=", cercato);
    return !gruppi.nomatch();
}

int controlla_gruppo_doppio(const std::string& nome) {
    int flag = 1;
    proteggi("controlla_gruppo_doppio", [&] {
        if (nome_gruppo_occupato(nome)) {
            avviso("Esiste già un gruppo con tale nome. Non si può ripetere", titolo_avvertimento);
            flag = 0;
            return;
        }
        auto& lista = MDIalimenti.Combo2;
        if (lista.ListCount() < numero_slot()) return;
        avviso("Raggiunto max n. di gruppi. Usa configura per espanderlo", titolo_avvertimento);
        const int i = static_cast<int>(indice_gruppo_combo);
        if (i >= 0 && i < lista.ListCount()) lista.Text(lista.List(i));
        flag = 0;
    });
    return flag;
}

bool aggiungi_gruppo() {
    bool aggiunto = false;
    proteggi("aggiungi_gruppo", [&] {
        // The slot count, not the listed groups, says where the new slot goes.
        const int n = numero_slot();
        if (n >= max_slot) {
            avviso("Raggiunto il numero massimo di " + std::to_string(max_slot) + " gruppi", titolo_avvertimento);
            return;
        }
        if (!numrazi(n + 1, n)) return;
        aggiunto = true;
        if (file_set_uso == "alfarazi.mdb" || file_set_uso == "alfaform.mdb") compatta_copia_lavoro(file_set_uso);
    });
    return aggiunto;
}

void setta_specie() {
    proteggi("setta_specie", [] {
        if (tab_gruppi.numero_campi() < 4) return;
        std::string specie = tab_gruppi(3).testo_o_vuoto();
        if (specie.empty()) {
            specie = "BOVINI";
            tab_gruppi.edit();
            tab_gruppi(3) = specie;
            tab_gruppi.update();
        }
        attiva_specie(specie);
    });
}

void attiva_specie(const std::string& specie) {
    specie_attiva = specie;
    if (specie_attiva != specie_configurata) Apri_conf_specie();
    MDIalimenti.Combo3.Text(specie_attiva);
}

void riempi_combo1_categorie() {
    proteggi("riempi_combo1_categorie", [] {
        auto& lista = MDIalimenti.Combo1;
        lista.Enabled(true);
        lista.Clear();
        tab_fabbisogni_specie.indice("1post");
        tab_fabbisogni_specie.seek("=", 2);
        if (tab_fabbisogni_specie.nomatch()) throw Errore(err::nessun_record_corrente);
        for (int k = 1; k <= 100; ++k) {
            const std::string risposta = tab_fabbisogni_specie("risp" + std::to_string(k)).testo_o_vuoto();
            if (risposta.empty()) break;
            lista.AddItem(risposta);
        }
    });
}

}  // namespace mangora
