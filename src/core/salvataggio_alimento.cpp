#include "core/salvataggio_alimento.h"

#include "core/avvisi.h"
#include "core/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "search/stato.h"

namespace mangora {

namespace {

constexpr int ultimo_nrec = 30000;

bool riservato(int n) { return n == static_cast<int>(nrec_tastiera) || n == static_cast<int>(nrec_media); }

}  // namespace

void salvarec() {
    proteggi("salvarec", [] {
        for (int k = 1; k <= 4; ++k) {
            db::Recordset& t = tab_dati[k];
            for (int j = 1; j <= n_voci_maschera[k]; ++j) {
                const int f = static_cast<int>(campo_dati_par[k][j]);
                if (k > 1) {
                    t(f) = valori_masc[k - n_masc_nomi][j];
                } else if (t.def_campo(f).tipo == db::Tipo::Date && testi_masc[1][j].empty()) {
                    t(f) = db::Valore();
                } else {
                    t(f) = testi_masc[1][j];
                }
            }
            t(0) = nrec_corrente;
            t.update();
            t.indice("nrec");
            t.seek("=", nrec_corrente);
            t.edit();
        }
    });
}

void salva_alimento(int campo) {
    proteggi("salva_alimento", [campo] {
        const int k = masc_attiva;
        db::Recordset& inp = tab_dati[2];
        inp.indice("nrec");
        inp.seek("=", nrec_corrente);
        if (inp.nomatch()) throw Errore(err::nessun_record_corrente);
        const db::Valore ss = inp(1);
        double r = ss.null() ? 0 : ss.numero() / 100;
        const std::string& testo = griglia_risultati().Text();
        // A value is read as the grid takes it, with either decimal sign
        // ("12,5" and "12.5" are 12.5); an empty cell is 0, any other text is
        // refused before the row changes.
        double valore = 0;
        if (k > 1 && !Trim(testo).empty() && !leggi_numero_digitato(testo, valore))
            throw Errore(err::tipo_non_corrispondente);
        db::Recordset& t = tab_dati[k];
        t.indice("nrec");
        t.seek("=", nrec_corrente);
        if (t.nomatch()) throw Errore(err::nessun_record_corrente);
        t.edit();
        if (!vista_tal_quale() || r == 0 || (k == 2 && campo == 1)) r = 1;
        if (k > 1) {
            t(campo) = valore / r;
        } else {
            // A date is handed whole to the field, which reads it as a date
            // or refuses it; cut, it would become another date.
            const db::DefCampo def = t.def_campo(campo);
            t(campo) = def.tipo == db::Tipo::Text ? Left(testo, def.dimensione) : testo;
        }
        t.update();
    });
}

int primo_nrec_libero(db::Database& d) { return NrecLiberi(d).prossimo(); }

NrecLiberi::NrecLiberi(db::Database& d) {
    db::Recordset usati = d.query(
        "SELECT DISTINCT nrec FROM dati_class WHERE nrec >= 1 AND nrec <= ?1 ORDER BY nrec", {ultimo_nrec});
    for (usati.move_first(); !usati.eof(); usati.move_next()) usati_.push_back(usati(0).numero());
}

int NrecLiberi::prossimo() {
    for (; candidato_ <= ultimo_nrec; ++candidato_) {
        if (riservato(candidato_)) continue;
        while (indice_ < usati_.size() && usati_[indice_] < candidato_) ++indice_;
        if (indice_ < usati_.size() && usati_[indice_] == candidato_) continue;
        return candidato_++;
    }
    return 0;
}

float valore_marcato(float v) {
    // Single times a whole number stays single: 16.4 gives 16400, not 16399.99.
    const float millesimi = v * 1000.0f;
    return singola(Int(millesimi) / 1000 + 0.0001);
}

}  // namespace mangora
