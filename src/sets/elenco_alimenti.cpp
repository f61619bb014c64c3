#include "sets/elenco_alimenti.h"

#include <cmath>

#include "core/avvisi.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "sets/alimenti_set.h"
#include "sets/chiavi_set.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// A set without feeds has its mixes from slot 1; nothing is left of the
// set opened before.
void costruisci_elenco() {
    n_alimenti = 0;
    nomi_alim.fill({});
    pos_alimento.fill(0);
    if (set_con_alimenti()) {
        tab_alimenti_set.indice("nome");
        for (tab_alimenti_set.move_first(); !tab_alimenti_set.eof(); tab_alimenti_set.move_next()) {
            const int s = n_alimenti + 1;
            nomi_alim.at(s) = tab_alimenti_set(0).testo_o_vuoto();
            pos_alimento.at(s) = static_cast<std::int16_t>(tab_alimenti_set(1).numero());
            n_alimenti = static_cast<std::int16_t>(s);
        }
    }
    tab_miscele.indice("miscela");
    for (int m = 1; m <= 10; ++m) nomi_alim.at(n_alimenti + m) = etichetta_miscela(m);
    if (modo_lavoro == 8) n_voci_maschera[2] = static_cast<std::int16_t>(n_alimenti + 10);
}

}  // namespace

bool set_con_alimenti() {
    tab_alimenti_set.indice("posizione");
    tab_alimenti_set.seek(">", 0);
    return !tab_alimenti_set.nomatch();
}

std::string etichetta_miscela(int m) {
    const int g = m <= 5 ? static_cast<int>(id_gruppo_attivo) : 0;
    tab_miscele.seek("=", chiave_miscela(g, 0, m));
    return "Mix " + std::to_string(m) + (m <= 5 ? "s " : " ") + tab_miscele(1).testo_o_vuoto() + " " +
           tab_miscele(2).testo_o_vuoto();
}

std::string nome_alimento(const std::array<db::Valore, 8>& c, double nrec) {
    auto testo = [&](int r) { return c[r].testo_o_vuoto(); };
    if (!testo(7).empty()) return testo(7);
    std::string nome = testo(2) + " " + testo(1) + " " + testo_numero(nrec) + "-" + testo(4);
    if (testo(4).empty() || testo(4) != testo(3)) nome += " " + testo(3);
    return nome;
}

std::string nome_alimento_maschera(double nrec) {
    std::array<db::Valore, 8> c;
    for (int r = 1; r <= 7; ++r) c[r] = testi_masc[1][r];
    return nome_alimento(c, nrec);
}

float posto_da_voce(const std::string& voce) {
    return static_cast<float>(std::fabs(Val(Right(voce, 3))));
}

void nomi_alimenti() {
    proteggi("nomi_alimenti", [] {
        // A mix without its row ends the list quietly: the labels from that
        // mix on stay empty.
        try {
            costruisci_elenco();
        } catch (const Errore& e) {
            if (e.numero() != err::nessun_record_corrente) throw;
        }
    });
}

void Aggiorna_nomi_alimenti() {
    proteggi("Aggiorna_nomi_alimenti", [] {
        if (!set_con_alimenti()) return;
        tab_miscele.indice("miscela");
        auto& mix = MDIalimenti.Combo1;
        for (int m = 1; m <= 5; ++m) {
            nomi_alim.at(n_alimenti + m) = etichetta_miscela(m);
            mix.List(m, nomi_alim[n_alimenti + m]);
        }
        mix.Text(mix.List(static_cast<int>(mix_attivo)));
        if (aggancio_caption_finestra) aggancio_caption_finestra(2, mix.Text());
    });
}

void salva_alim_raz() {
    proteggi("salva_alim_raz", [] {
        const auto& t = testi_masc[1];
        const std::size_t n = Len(alimento_selezionato);
        const std::string voce = Left(alimento_selezionato, n > 4 ? n - 4 : 0);
        if (voce != t[1] + " " + t[2] + " " + t[3] || voce != t[7]) {
            attiva_alimento();
            const std::string nome = nome_alimento_maschera(tab_alimenti_set("nrec").numero());
            alimento_selezionato = nome + " -  " + testo_numero(pos_alimento_attivo);
            MDIalimenti.Combo2.List(static_cast<int>(indice_gruppo_combo), alimento_selezionato);
            pos_alimento_attivo = posto_da_voce(alimento_selezionato);
            attiva_alimento();
            tab_alimenti_set.edit();
            scrivi_nome(nome);
            tab_alimenti_set.update();
        }
        for (int k = 1; k <= 4; ++k) {
            db::Recordset& d = tab_dati_set[k];
            d.indice("nrec");
            d.seek("=", pos_alimento_attivo);
            if (d.nomatch()) throw Errore(err::nessun_record_corrente);
            d.edit();
            for (int r = 1; r <= n_voci_maschera[k]; ++r) {
                const int f = static_cast<int>(campo_dati_par[k][r]);
                if (k > 1)
                    d(f) = valori_masc[k - n_masc_nomi][r];
                else
                    d(f) = t[r].empty() ? db::Valore() : db::Valore(t[r]);
            }
            d.update();
        }
    });
}

}  // namespace mangora
