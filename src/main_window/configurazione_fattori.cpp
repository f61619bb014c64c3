// Factor and min-max configuration commands. Reads the species' requirement
// table (animal categories), the feed database's classification table and
// value list "categoria"; writes the main window's panel, the mode state
// and the mask rows' labels; loads and saves through the parameter model.
#include "main_window/configurazione_fattori.h"

#include <string>
#include <utility>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/barra_strumenti.h"
#include "main_window/comandi_modo.h"
#include "main_window/maschere_configurazione.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/tabelle_fattori.h"
#include "platform/numeri.h"
#include "platform/utf8.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

struct ComandoFattori {
    int modo, base;
    const char* nome_errore;
    const char* didascalia;
};
constexpr ComandoFattori comandi_fattori[] = {
    {42, 0, "mdi_fattore_correzione", "Fattore correzione fabbisogni"},
    {43, 10, "Mdi_Fattore_fabb_min_raz_Click", "Coefficienti per calcolo fabbis. min-max per ottimizz. razione"},
    {44, 50, "mdi_Fattore_fabb_min_mix_Click", "Coefficienti per calcolo min-max per ottimizzazione MCI"},
    {45, 30, "Mdi_Fattore_range_min_Click", "Differenza % per visualizzazione errori"},
};

bool modo_tabelle_fattori() { return (modo_lavoro >= 42 && modo_lavoro <= 50) || modo_lavoro == 52 || modo_lavoro == 53; }

void etichetta_riga(int r, const std::string& nome) {
    ui::Label& l = lab_maschera[2][r];
    l.Caption(nome);
    l.BackColor(colori_sfondo[8]);
    l.ForeColor(colori_carattere[8]);
}

// The configuration layout of the masks (also when no layout ran before)
// and the first choice loaded into them.
void disponi_e_carica() {
    tipo_maschere = 3;
    masc_config2();
    fill_fattori();
}

}  // namespace

void barra_configurazione() {
    picture2_config();
    MDIalimenti.Picture2.Enabled(true);
}

std::vector<std::pair<int, std::string>> categorie_animali(int ultima, bool fino_al_primo_vuoto) {
    tab_fabbisogni_specie.indice("1post");
    tab_fabbisogni_specie.seek("=", 2);
    if (tab_fabbisogni_specie.nomatch()) throw Errore(err::nessun_record_corrente);
    std::vector<std::pair<int, std::string>> categorie;
    for (int k = 1; k <= ultima; ++k) {
        std::string nome = tab_fabbisogni_specie("risp" + std::to_string(k)).testo_o_vuoto();
        if (nome.empty() && fino_al_primo_vuoto) break;
        if (!nome.empty()) categorie.emplace_back(k, std::move(nome));
    }
    return categorie;
}

void elenca_categorie(ui::ComboBox& c, int ultima) {
    c.Clear();
    for (const auto& [k, nome] : categorie_animali(ultima, false)) {
        c.AddItem(nome);
        c.ItemData(c.NewIndex(), k);
    }
}

void blocca_specie_e_tecnico() {
    MDIalimenti.Combo3.Enabled(false);
    MDIalimenti.Combo4.Enabled(false);
}

void salva_prima_di_cambiare() {
    if (MDIalimenti.GroupPush3D4.Value() && config_modificata == 1) salva_configurazione();
}

void Mdi_fattori_Click(int modo) {
    const ComandoFattori& c = comandi_fattori[modo - 42];
    proteggi(c.nome_errore, [&c] {
        FormMDIalimenti& m = MDIalimenti;
        tot_kg_tq_mix = c.base;
        if (c.modo != 42) masc_max_attiva = 1;
        blocca_specie_e_tecnico();
        modo_lavoro = static_cast<std::int16_t>(c.modo);
        masc_attiva = 1;
        m.Label2.Caption(c.didascalia);
        m.Combo1.Clear();
        for (const auto& [k, nome] : categorie_animali(9, c.modo == 42)) {
            m.Combo1.AddItem(nome);
            m.Combo1.ItemData(m.Combo1.NewIndex(), k);
            if (k == 1) m.Combo1.Text(nome);
        }
        mix_attivo = 0;
        barra_configurazione();
        m.Combo2.Clear();
        tot_kg_ss = -1;
        m.Combo2.AddItem("1 - Parametri di input");
        m.Combo2.AddItem("2 - Parametri calcolati");
        m.Combo2.Text(m.Combo2.List(0));
        tot_kg_tq = 2;
        disponi_e_carica();
    });
}

void Mdi_Valori_minmax_alimenti_Click() {
    proteggi("Mdi_Valori_minmax_alimenti_Click", [] {
        FormMDIalimenti& m = MDIalimenti;
        blocca_specie_e_tecnico();
        for (int k = 1; k <= 4; ++k) etichette_maschera[k].clear();
        masc_max_attiva = 1;
        modo_lavoro = 52;
        masc_attiva = 2;
        for (const auto& [k, nome] : categorie_animali(9, false)) etichetta_riga(k, nome);
        // One entry per feed after the first: its three classification texts.
        m.Combo2.Clear();
        db::Recordset& classi = tab_dati[1];
        classi.move_first();
        if (!classi.eof()) classi.move_next();
        for (; !classi.eof(); classi.move_next())
            m.Combo2.AddItem(classi("1").testo_o_vuoto() + "@" + classi("2").testo_o_vuoto() + "@" +
                             classi("3").testo_o_vuoto());
        mix_attivo = 0;
        tot_kg_tq = 2;
        barra_configurazione();
        disponi_e_carica();
    });
}

void Mdi_Valori_minmax_categorie_Click() {
    proteggi("Mdi_Valori_minmax_categorie_Click", [] {
        FormMDIalimenti& m = MDIalimenti;
        blocca_specie_e_tecnico();
        modo_lavoro = 53;
        masc_attiva = 1;
        masc_max_attiva = 1;
        m.Label2.Caption("Imposta range tolleranza per categorie alimenti (in % ss ingerita)");
        elenca_categorie(m.Combo2, 9);
        tot_kg_tq = 1;
        if (m.Combo2.ListCount() > 0) m.Combo2.Text(m.Combo2.List(0));
        db::Recordset categorie = db_alimenti.apri_tabella("categoria");
        int r = 0;
        for (categorie.move_first(); !categorie.eof(); categorie.move_next()) {
            if (++r > 40) throw Errore(err::indice_fuori_intervallo);
            etichetta_riga(r, categorie("nome").testo_o_vuoto());
        }
        categorie.chiudi();
        etichette_maschera[2] = "1";
        barra_configurazione();
        disponi_e_carica();
    });
}

void combo1_fattori() {
    proteggi("mdi_combo1_click", [] {
        const ui::ComboBox& c = MDIalimenti.Combo1;
        if (c.ListIndex() < 0) return;
        salva_prima_di_cambiare();
        mix_attivo = static_cast<float>(c.ItemData(c.ListIndex()) - 1);
        fill_fattori();
    });
}

void combo2_configurazione() {
    if (!modo_tabelle_fattori()) return;
    proteggi("mdi_combo2_click", [] {
        const ui::ComboBox& c = MDIalimenti.Combo2;
        if (c.ListIndex() < 0) return;
        const std::string scelta = c.List(c.ListIndex());
        salva_prima_di_cambiare();
        if (modo_lavoro == 52) {
            // "essenza@categoria@note": the key parts 2, 1 and 3.
            const int elementi[] = {2, 1, 3};
            int parte = 0;
            for (int k = 1; k <= 3; ++k) etichette_maschera[k].clear();
            for (char ch : scelta) {
                if (ch == '@') ++parte;
                else if (parte < 3) etichette_maschera[elementi[parte]] += ch;
            }
        } else if (modo_lavoro == 53) {
            // The category's code, as the limits rows hold it: without the
            // blank that follows a one-digit code in the name.
            etichette_maschera[2] = Trim(sottotesto(scelta, 0, 2));
        } else {
            tot_kg_tq = c.ListIndex() == 0 ? 2 : 4;
        }
        fill_fattori();
    });
}

void cancella_limiti_classe() {
    if (modo_lavoro != 52) return;
    proteggi("mdi_command3d2", [] {
        if (etichette_maschera[1].empty() && etichette_maschera[2].empty()) return;
        tab_limiti_specie.indice("n_cat_ess_note");
        tab_limiti_specie.seek("=", {tecnico_attivo, etichette_maschera[1], etichette_maschera[2], etichette_maschera[3]});
        if (tab_limiti_specie.nomatch()) return;
        if (avviso_ok_annulla("Sicuro di voler cancellare il record", "Avvertimento") != ui::risposta_ok) return;
        tab_limiti_specie.elimina();
        fill_fattori();
    });
}

}  // namespace mangora
