// Value lists: reads the parameter definitions, the feed database's look-up
// tables (through tab_appoggio) and the species requirement table; fills the
// mask window's Combo1 and appends names through Agg_rec_clas.
#include "masks/elenchi_valori.h"

#include <algorithm>
#include <cctype>

#include "core/avvisi.h"
#include "core/categorie_alimenti.h"
#include "core/stato.h"
#include "platform/numeri.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "parameters/liste_stampa.h"
#include "parameters/stato.h"
#include "requirements/maschere_fabbisogni.h"
#include "requirements/stato.h"

namespace mangora {

namespace {
std::string confrontabile(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The database's own name of a table named in data, "" when it has none.
std::string tabella_esistente(const std::string& nome) {
    for (const std::string& t : db_alimenti.tabelle())
        if (confrontabile(t) == confrontabile(nome)) return t;
    return "";
}

}  // namespace

void riempi_combo() {
    proteggi("riempi_combo", [] {
        FormMostra1& f = finestre_maschera(masc_attiva);
        f.elenco_sulla_riga();
        if (modo_lavoro == 5) {
            f.Combo1.Text(lab_maschera[masc_attiva][riga_maschera].Caption());
            // The answers of a text characteristic, on the index of the text rows.
            posiziona_fabbi();
            if (tab_fabbisogni_specie.nomatch()) return;
            for (int k = 1; k <= 100; ++k) {
                std::string campo = "risp" + std::to_string(k);
                if (!tab_fabbisogni_specie.ha_campo(campo) || tab_fabbisogni_specie(campo).null()) break;
                f.Combo1.AddItem(tab_fabbisogni_specie(campo).testo());
            }
            return;
        }
        std::string nome = tabella_esistente(Trim(tabella_combo));
        if (nome.empty()) throw Errore(3078, "Tabella di input '" + tabella_combo + "' non trovata");
        tab_appoggio = db_alimenti.apri_tabella(nome);
        f.Combo1.Text(nome);
        for (tab_appoggio.move_first(); !tab_appoggio.eof(); tab_appoggio.move_next())
            if (!tab_appoggio("nome").null()) f.Combo1.AddItem(tab_appoggio("nome").testo());
    });
}

void Riempicombo() {
    proteggi("Riempicombo", [] {
        if (modo_lavoro > 29 || lab_maschera[masc_attiva][riga_maschera].Caption().empty()) return;
        if (modo_lavoro != 5) nomefile();
        riempi_combo();
        ui::ComboBox& c = finestre_maschera(masc_attiva).Combo1;
        c.SetFocus();
        c.apri_elenco();
        std::string testo = c.Text();
        while (!testo.empty() && testo.back() == ' ') testo.pop_back();
        c.Text(testo);
        c.SelStart(0);
        c.SelLength(static_cast<int>(testo.size()));
    });
}

void rinnova_elenco_aperto() {
    FormMostra1& f = finestre_maschera(1);
    const int riga = f.riga_elenco_aperto();
    if (riga == 0) return;
    masc_attiva = 1;
    riga_maschera = static_cast<std::int16_t>(riga);
    combo_valori_fisso = 1;
    f.Combo1.Clear();
    Riempicombo();
}

void aggiungi_a_elenco(const std::string& digitato) {
    if (tab_appoggio.aperto() && tab_appoggio.def_campo(0).tipo == db::Tipo::Date) {
        avviso("Non si possono aggiungere termini all'elenco delle date", "Messaggio");
        return;
    }
    if (digitato.empty()) return;
    ui::ComboBox& c = finestre_maschera(masc_attiva).Combo1;
    for (int i = 0; i < c.ListCount(); ++i)
        if (confrontabile(c.List(i)) == confrontabile(digitato)) {
            avviso("Il nome digitato è già nell'elenco", "Avvertimento");
            return;
        }
    if (avviso_ok_annulla("Vuoi aggiungere all'elenco il nome " + digitato, "Aggiungi nome") != ui::risposta_ok) return;
    c.AddItem(digitato);
    appoggio = digitato;
    Agg_rec_clas();
}

void ins_combo1() {
    proteggi("ins_combo1", [] {
        ui::ComboBox& c = finestre_maschera(1).Combo1;
        c.Clear();
        if (modo_lavoro == 54) {
            for (int tipo = 2; tipo <= 4; ++tipo)
                for (int p = 1; p <= n_param_tipo[tipo]; ++p)
                    c.AddItem(nome_breve_par[tipo][p] + "   " + testo_numero(campo_dati_par[tipo][p] + 100 * (tipo - 1)));
            return;
        }
        for (int i = 1; i <= n_param_raz; ++i) {
            const int tipo = tipo_par_raz[i], slot = slot_par_raz[i];
            c.AddItem(nome_breve_par[tipo][slot] + "  " + testo_numero((tipo / 2 - 1) * 100 + slot));
        }
    });
}

void inp_box_tavo() {
    FormMostra1& f = finestre_maschera(2);
    f.Label45.Width(f.Width());
    f.Text41.Width(f.Width());
    f.Text41.Height(static_cast<float>(CInt(finestre_maschera(1).Height() / 1.5)));
    f.Label45.Visible(true);
    f.Text41.Visible(true);
    f.Text41.SetFocus();
}

}  // namespace mangora
