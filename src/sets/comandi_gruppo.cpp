#include "sets/comandi_gruppo.h"

#include <cmath>
#include <vector>

#include "core/avvisi.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "platform/numeri.h"
#include "platform/ui/dialoghi.h"
#include "requirements/maschere_fabbisogni.h"
#include "sets/area_fabbisogni.h"
#include "sets/chiavi_set.h"
#include "sets/dati_gruppo.h"
#include "sets/fabbisogni_gruppo.h"
#include "sets/gruppi.h"
#include "sets/slot_gruppi.h"
#include "sets/stato.h"

namespace mangora {

namespace {

const std::string titolo_messaggio = "Messaggio";

// Mask 1 back in front, the pointer back, the captions of the active group.
void fine_comando_gruppo() {
    masc_attiva = 1;
    chiama_aggancio(aggancio_comandi_gruppo.fuoco_maschera1);
    vista.mdi.clessidra = false;
    etichette_gruppo();
}

// A formula set's command is the ration set's with the targets' category.
template <class F>
void come_formula(F comando) {
    modo_formula = 1;
    comando();
}

int mix_in_riga(int m) { return n_alimenti + m; }

}  // namespace

std::string chiedi_nome_gruppo(const std::string& prompt, const std::string& titolo) {
    const std::string nome = digita_nome_gruppo(prompt, titolo);
    if (nome.empty() || controlla_nome_spazi(nome) == 0 || controlla_gruppo_doppio(nome) == 0) return "";
    return nome;
}

void aggiungi_gruppo_r() {
    registra_gruppo_digitato();
    Edita_fabbisogni();
    nuovo_gruppo_con_categoria();
}

void nuovo_gruppo_con_categoria() {
    const std::string nome = chiedi_nome_gruppo(
        "Digita il nome del gruppo.\rSi aprirà poi la tendina per la scelta della categoria", "Aggiungi gruppo");
    if (nome.empty()) return;
    registra_gruppo_digitato();
    Mdi_duplica_gruppo(nome, 0);
    gruppo_senza_categoria = id_gruppo_attivo;
    riga_maschera = 2;
    chiama_aggancio(aggancio_comandi_gruppo.Riempicombo);
}

void categoria_gruppo_scelta() {
    if (modo_lavoro != 5 || gruppo_senza_categoria == 0 || gruppo_senza_categoria != id_gruppo_attivo) return;
    gruppo_senza_categoria = 0;
    proteggi("categoria_gruppo_scelta", [] {
        calcola();
        salvafabbi(0, 1);
        chiama_aggancio(aggancio_edita_fabbisogni.dispcalcolati);
        etichette_gruppo();
    });
}

void duplica_gruppo_r() {
    Edita_fabbisogni();
    if (MDIalimenti.Combo2.ListCount() == 0) return;
    const std::string nome = chiedi_nome_gruppo("Nome gruppo ", "Duplica gruppo");
    if (!nome.empty()) Mdi_duplica_gruppo(nome, 1);
}

void Cancella_gruppo() {
    Edita_fabbisogni();
    if (gruppo_eliminabile()) mdi_rimuovi_gruppo();
}

void aggiungi_formule() { come_formula(aggiungi_gruppo_r); }
void duplica_formule() { come_formula(duplica_gruppo_r); }
void Cancella_formule() { come_formula(Cancella_gruppo); }

void Mdi_duplica_gruppo(const std::string& nome, int tipo) {
    proteggi("Mdi_duplica_gruppo", [&] {
        vista.mdi.clessidra = true;
        if (!nome_gruppo_attivo.empty() && config_modificata == 1) {
            if (MDIalimenti.GroupPush3D4.Value()) salvafabbi(0, 1);
            config_modificata = 0;
        }
        auto& lista = MDIalimenti.Combo2;
        lista.Text(nome);
        chiama_aggancio(aggancio_comandi_gruppo.nome_maschera1, nome);
        testi_masc[1][1] = nome;
        const float sorgente = id_gruppo_attivo;
        lista.AddItem(lista.Text());
        nome_gruppo_attivo = lista.Text();
        cerca_indice_gruppo();
        nuovogruppo();
        set_modificato = 1;
        if (tipo == 0) {
            categoria_attiva = modo_formula == 0 ? "2 -" : "9 -";
            gruppo_default = 1;
            aggiorna_maschere_fabbisogni();
            for (masc_attiva = 1; masc_attiva <= 2; ++masc_attiva) parfab();
        } else {
            duplica_dati_gruppo(sorgente);
        }
        calcola();
        salvafabbi(0, 1);
        chiama_aggancio(aggancio_edita_fabbisogni.dispcalcolati);
        fine_comando_gruppo();
    });
}

void mdi_rimuovi_gruppo() {
    proteggi("mdi_rimuovi_gruppo", [] {
        auto& lista = MDIalimenti.Combo2;
        if (lista.ListCount() < 2) return;
        if (avviso_ok_annulla("Sicuro di voler cancellare il gruppo " + nome_gruppo_attivo, "Avvertimento") !=
            ui::risposta_ok)
            return;
        vista.mdi.clessidra = true;
        // A deletion that failed keeps the group: its name stays listed and active.
        if (!elimina_gruppo()) {
            vista.mdi.clessidra = false;
            return;
        }
        set_modificato = 1;
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.List(i) == nome_gruppo_attivo) {
                lista.RemoveItem(i);
                break;
            }
        lista.Text(lista.List(0));
        nome_gruppo_attivo = lista.List(0);
        cerca_indice_gruppo();
        cerca_gruppo_attivo(1);
        // The set names its new active group, not the one deleted.
        gruppo_oldraz_registra();
        gruppo_default = 0;
        aggiorna_maschere_fabbisogni();
        categoria_attiva = testi_masc[1][2];
        for (masc_attiva = 1; masc_attiva <= 4; ++masc_attiva) parfab();
        fine_comando_gruppo();
    });
}

void mdi_gruppo_storico() {
    proteggi("mdi_gruppo_storico", [] {
        // Without the ration's store the moved quantities would be read back
        // from the set while the shared mixes had already been copied.
        if (!vista.mdi.GroupPush3D3) {
            avviso("Attivare la registrazione della razione prima di rendere storico il gruppo", titolo_messaggio);
            return;
        }
        if (avviso_ok_annulla("Sicuro di voler spostare i mix 6-10 nei mix 1-5s facendo diventare storico il gruppo?",
                              "Utility") != ui::risposta_ok)
            return;
        for (int m = 1; m <= 5; ++m)
            if (kg_tq[mix_in_riga(m)] > 0) {
                avviso("Le quantità dei mix 1-5s debbono essere tutte 0. Rimediare", titolo_messaggio);
                return;
            }
        std::string lista;
        for (int m = 1; m <= 5; ++m)
            if (valori_alimenti[mix_in_riga(m)][1] > 0) lista += std::to_string(m) + "\r";
        if (!lista.empty() &&
            avviso_ok_annulla("Attenzione nei mix : \r" + lista +
                                  "c'è una formula anche se non è impostata nessuna quantità. Vuoi procedere e "
                                  "cancellare tali formule??",
                              "Avvertiemnto") != ui::risposta_ok)
            return;
        for (int m = 1; m <= 5; ++m) {
            kg_tq[mix_in_riga(m)] = kg_tq[mix_in_riga(m + 5)];
            kg_tq[mix_in_riga(m + 5)] = 0;
        }
        set_modificato = 1;
        chiama_aggancio(aggancio_kg_d_registra);
        sposta_mix(id_gruppo_attivo);
        chiama_aggancio(aggancio_attiva_razione);
    });
}

void mdi_copia_mix1() {
    proteggi("mdi_copia_mix1", [] {
        const int attivo = static_cast<int>(mix_attivo);
        if (mix_attivo == 0 || mix_attivo > 10) {
            avviso("Per copiare un mix si deve prima attivare il mix destinazione", titolo_messaggio);
            return;
        }
        if (kg_tq[mix_in_riga(attivo)] > 0 || valori_alimenti[mix_in_riga(attivo)][1] > 0) {
            avviso("I componenti del mix attivo debbono essere tutti nulli. Rimediare", titolo_messaggio);
            return;
        }
        // Only a whole number names a mix row: 2.5 would name none.
        int sorgente = 0;
        while (sorgente == 0) {
            const std::string r = ui::InputBox("Mix da copiare ", "Utility", "");
            if (r.empty()) return;
            const double v = Val(r);
            if (v >= 1 && v <= 10 && v == std::floor(v)) sorgente = static_cast<int>(v);
        }
        if (sorgente == attivo || valori_alimenti[mix_in_riga(sorgente)][1] == 0) {
            avviso("Mix senza composizione e/o attivo. Rimediare", titolo_messaggio);
            return;
        }
        const auto gruppo_di = [](int m) { return m < 6 ? static_cast<int>(id_gruppo_attivo) : 0; };
        for (int v = 0; v <= 2; ++v)
            copia_miscela(chiave_miscela(gruppo_di(sorgente), v, sorgente), chiave_miscela(gruppo_di(attivo), v, attivo),
                          true);
        kg_tq[mix_in_riga(attivo)] = kg_tq[mix_in_riga(sorgente)];
        kg_tq[mix_in_riga(sorgente)] = 0;
        set_modificato = 1;
        const auto& a = aggancio_comandi_gruppo;
        chiama_aggancio(a.kg_d_richiama);
        chiama_aggancio(aggancio_calcolo_manuale.Setta_gap_salta);
        chiama_aggancio(aggancio_parametri);
        chiama_aggancio(a.Calcola_raz);
        chiama_aggancio(aggancio_visualnum1);
        chiama_aggancio(a.risultati);
    });
}

}  // namespace mangora
