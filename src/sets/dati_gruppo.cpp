#include "sets/dati_gruppo.h"

#include <array>
#include <vector>

#include "core/avvisi.h"
#include "platform/ui/dialoghi.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/stato.h"
#include "sets/chiavi_set.h"
#include "sets/modello_set.h"
#include "sets/stato.h"

namespace mangora {

namespace {

const std::array<const char*, 3> righe_copiate = {"max", "min", "quantita"};

void cerca_riga_razione(float g, const std::string& tipo) {
    tab_razione.indice("grupporazione");
    tab_razione.seek("=", {g, tipo});
    if (tab_razione.nomatch()) throw Errore(err::nessun_record_corrente);
}

void cerca_miscela(int chiave) {
    tab_miscele.indice("miscela");
    tab_miscele.seek("=", chiave);
    if (tab_miscele.nomatch()) throw Errore(err::nessun_record_corrente);
}

// Fields da..a of the current row, read or written in one edit.
std::vector<db::Valore> leggi_campi(db::Recordset& t, int da, int a) {
    std::vector<db::Valore> v;
    for (int i = da; i <= a; ++i) v.push_back(t.leggi(i));
    return v;
}
void scrivi_campi(db::Recordset& t, int da, const std::vector<db::Valore>& v) {
    t.edit();
    for (std::size_t i = 0; i < v.size(); ++i) t.scrivi(da + static_cast<int>(i), v[i]);
    t.update();
}
void svuota_campi(db::Recordset& t, int da, int a) {
    scrivi_campi(t, da, std::vector<db::Valore>(static_cast<std::size_t>(a - da + 1)));
}

constexpr int primo_campo_razione = ordinale_razione(1);
constexpr int ultimo_campo_razione = ordinale_razione_mix(10);
constexpr int primo_campo_miscela = ordinale_miscele(1);
constexpr int ultimo_campo_miscela = ordinale_miscele(200);

template <class F>
void per_ogni_miscela_propria(F f) {
    for (int m = 1; m <= 5; ++m)
        for (int v = 0; v <= 2; ++v) f(v, m);
}

}  // namespace

void duplica_dati_gruppo(float sorgente) {
    proteggi("duplica_dati_gruppo", [sorgente] {
        const int s = static_cast<int>(sorgente);
        const int t = static_cast<int>(id_gruppo_attivo);
        std::vector<db::Valore> quantita;
        for (const char* tipo : righe_copiate) {
            cerca_riga_razione(sorgente, tipo);
            quantita = leggi_campi(tab_razione, primo_campo_razione, ultimo_campo_razione);
            cerca_riga_razione(id_gruppo_attivo, tipo);
            scrivi_campi(tab_razione, primo_campo_razione, quantita);
        }
        per_ogni_miscela_propria([&](int v, int m) {
            cerca_miscela(chiave_miscela(s, v, m));
            const auto valori = leggi_campi(tab_miscele, primo_campo_miscela, ultimo_campo_miscela);
            cerca_miscela(chiave_miscela(t, v, m));
            scrivi_campi(tab_miscele, primo_campo_miscela, valori);
        });
        for (int m = 1; m <= 5; ++m) {
            const db::Valore& q = quantita[static_cast<std::size_t>(ordinale_razione_mix(m) - primo_campo_razione)];
            if (!q.null() && q.numero() > 0) {
                avviso("Non posso far diventare storico il gruppo sorgente perchè le quantità dei mix 1-5s non sono "
                       "tutte pari a 0.",
                       "Messaggio");
                return;
            }
        }
        if (avviso_si_no("Vuoi copiare i mix6-10 nei mix 1-5s nel gruppo sorgente facendolo diventare così storico??",
                         "Utility") != ui::risposta_si)
            return;
        cerca_riga_razione(sorgente, "quantita");
        tab_razione.edit();
        for (int m = 1; m <= 5; ++m) {
            tab_razione.scrivi(ordinale_razione_mix(m), tab_razione.leggi(ordinale_razione_mix(m + 5)));
            tab_razione.scrivi(ordinale_razione_mix(m + 5), 0);
        }
        tab_razione.update();
        sposta_mix(sorgente);
    });
}

bool elimina_gruppo() {
    bool eliminato = false;
    proteggi("elimina_gruppo", [&] {
        const float g = id_gruppo_attivo;
        // All or nothing: a slot half emptied would pass rows to the next
        // group that takes the id.
        db::Transazione transazione(db_set);
        tab_gruppi.indice("posizione");
        tab_gruppi.seek("=", g);
        if (tab_gruppi.nomatch()) throw Errore(err::nessun_record_corrente);
        tab_gruppi.elimina();
        // The hour rows go too, so the next group on this id starts clean.
        for (const auto& tipo : tipi_riga_razione()) {
            cerca_riga_razione(g, tipo);
            svuota_campi(tab_razione, primo_campo_razione, ultimo_campo_razione);
        }
        per_ogni_miscela_propria([g](int v, int m) {
            cerca_miscela(chiave_miscela(static_cast<int>(g), v, m));
            svuota_campi(tab_miscele, 2, ultimo_campo_miscela);  // the mix name with its amounts
        });
        for (int tipo = 1; tipo <= 2; ++tipo) {
            db::Recordset& t = tab_fabcalc[static_cast<std::size_t>(tipo)];
            t.indice("gruppomiscela");
            for (int k = 1; k <= 10; ++k)
                for (int v = 0; v <= 3; ++v) {
                    t.seek("=", {g, miscela_fabcalc(k, v)});
                    if (t.nomatch()) throw Errore(err::nessun_record_corrente);
                    svuota_campi(t, ordinale_fabcalc(1), t.numero_campi() - 1);
                }
        }
        transazione.conferma();
        eliminato = true;
    });
    return eliminato;
}

bool copia_miscela(int da, int a, bool anche_vuota) {
    cerca_miscela(da);
    std::vector<db::Valore> valori;
    double somma = 0;
    for (int i = 1; i <= n_alimenti; ++i) {
        const db::Valore x = tab_miscele.leggi(ordinale_miscele(pos_alimento[static_cast<std::size_t>(i)]));
        somma += x.null() ? 0 : x.numero();
        valori.push_back(x.null() ? db::Valore(0) : x);
    }
    if (somma <= 0 && !anche_vuota) return false;
    cerca_miscela(a);
    tab_miscele.edit();
    for (int i = 1; i <= n_alimenti; ++i)
        tab_miscele.scrivi(ordinale_miscele(pos_alimento[static_cast<std::size_t>(i)]), valori[static_cast<std::size_t>(i - 1)]);
    tab_miscele.update();
    return true;
}

void sposta_mix(float g) {
    proteggi("sposta_mix", [g] {
        per_ogni_miscela_propria(
            [g](int v, int m) { copia_miscela(chiave_miscela(0, v, m + 5), chiave_miscela(static_cast<int>(g), v, m), false); });
        Posiz_campi();
        tab_classif[1].indice("gruppo");
        tab_classif[1].seek("=", g);
        if (tab_classif[1].nomatch()) throw Errore(err::nessun_record_corrente);
        tab_classif[1].edit();
        tab_classif[1].scrivi(campo_mix_comuni, "No");
        tab_classif[1].update();
    });
}

}  // namespace mangora
