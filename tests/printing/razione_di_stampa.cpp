#include "razione_di_stampa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/impostazioni.h"
#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/print/caratteri_stampante.h"
#include "printing/sezioni_razione.h"
#include "sets/alimenti_set.h"
#include "sets/chiavi_set.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "core/stato_programma.h"

namespace mangora::test {

namespace {
struct Preparazione {
    Preparazione() {
        azzera_stato_programma();
        imposta_decimale('.');
    }
};
}  // namespace

RazioneDiStampa::RazioneDiStampa(std::vector<int> alimenti) : nrec(std::move(alimenti)) {
    static_cast<void>(Preparazione{});
    avvia_programma();
    nuovo_set_con_gruppo(d);
    for (int n : nrec) {
        modo_lavoro = 6;
        cerca_alim_vuoto();
        nrec_corrente = static_cast<std::int16_t>(n);
        aggiungi_alimento_raz(0);
    }
    MDIalimenti.Calcolo_manuale.Click();
    // "Registra razione": the quantities are stored (the form outlives the test before).
    MDIalimenti.GroupPush3D3.Value(false);
    MDIalimenti.GroupPush3D3.Value(true);
    print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{"DejaVu Sans"});
    // The print settings the tests' positions are worked out for: 10 points,
    // 15 empty lines on top, every column of the extended parameter tables.
    font_stampa_dim = "10";
    font_stampa();
    margine_alto = 15;
    for (const char* lista : {"stmp_re", "stmp_me"}) {
        std::vector<std::string> righe;
        for (int codice = 1; codice <= 12; ++codice) righe.push_back(std::to_string(codice));
        righe.push_back("0");
        scrivi_righe(dir_programma + lista, righe);
    }
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_EQ(n_alimenti, static_cast<int>(nrec.size()));
    EXPECT_TRUE(d.finiti());
}

RazioneDiStampa::~RazioneDiStampa() {
    print::Printer.EndDoc();
    print::imposta_famiglie_caratteri_stampante(std::nullopt);
}

int RazioneDiStampa::slot(int k) const {
    for (int i = 1; i <= n_alimenti; ++i)
        if (pos_alimento[i] == k) return i;
    ADD_FAILURE() << "nessuno slot per l'alimento " << k;
    return 0;
}

void RazioneDiStampa::quantita(const std::vector<std::pair<int, double>>& kg) {
    for (auto [s, q] : kg) {
        kg_tq[s] = q;
        kg_ss[s] = static_cast<float>(q * valori_alimenti[s][1]);
    }
    kg_d_registra();
    Calcola_raz();
}

void RazioneDiStampa::miscela(int k, const std::vector<std::pair<int, double>>& percentuali, int variante) {
    tab_miscele.indice("miscela");
    tab_miscele.seek("=", db::Valore(chiave_miscela(k < 6 ? static_cast<int>(id_gruppo_attivo) : 0, variante, k)));
    ASSERT_FALSE(tab_miscele.nomatch());
    tab_miscele.edit();
    for (int i = 1; i <= n_alimenti; ++i) tab_miscele(ordinale_miscele(pos_alimento[i])) = db::Valore();
    for (auto [s, p] : percentuali) tab_miscele(ordinale_miscele(pos_alimento[s])) = p;
    tab_miscele.update();
}

void RazioneDiStampa::limiti(const std::string& riga, const std::vector<std::pair<int, double>>& valori) {
    tab_razione.indice("grupporazione");
    tab_razione.seek("=", {id_gruppo_attivo, riga});
    ASSERT_FALSE(tab_razione.nomatch());
    tab_razione.edit();
    for (auto [s, v] : valori) tab_razione(ordinale_razione(pos_alimento[s])) = v;
    tab_razione.update();
}

std::vector<std::string> RazioneDiStampa::celle_alimento(const std::string& nome, int m) const {
    // The label may be cut to the name column: the characters it keeps find it.
    const print::TestoStampato* etichetta = testo(" " + Left(nome, caratteri_nome_minimi));
    if (!etichetta) return {};
    const double sin = margine_sinistro * 56.7;
    Pagina pagina;
    pagina.larg_utile = print::Printer.Width() - (margine_sinistro + margine_destro) * 56.7;
    // Where not even the names' giving way makes room, the whole names and the sample's width.
    const auto [nw, cw] = colonne_alimenti(pagina, 6 + m, "99999.99")
                              .value_or(ColonneAlimenti{larghezza_nomi_alimenti(), print::Printer.TextWidth("99999.99")});
    std::vector<std::string> celle(static_cast<std::size_t>(7 + m));
    for (const auto& t : stampa->testi) {
        if (t.documento != stampa->documenti_iniziati || t.pagina != etichetta->pagina || t.y != etichetta->y ||
            &t == etichetta)
            continue;
        const double fine = t.x + print::Printer.TextWidth(t.testo) + std::floor(cw / 20);
        const long j = std::lround((fine - (sin + nw - cw / 20)) / cw);
        if (j >= 1 && j <= 6 + m) celle[static_cast<std::size_t>(j)] = t.testo;
    }
    return celle;
}

std::vector<std::string> RazioneDiStampa::righe(int pagina) const {
    const int doc = stampa->documenti_iniziati;
    std::map<long, std::vector<const print::TestoStampato*>> per_y;
    for (const auto& t : stampa->testi)
        if (t.documento == doc && t.pagina == pagina) per_y[std::lround(t.y)].push_back(&t);
    std::vector<std::string> righe;
    for (auto& [y, testi] : per_y) {
        std::sort(testi.begin(), testi.end(), [](auto* a, auto* b) { return a->x < b->x; });
        std::string riga;
        for (const auto* t : testi) {
            const long colonna = std::max(0L, std::lround(t->x / 100));
            if (static_cast<long>(riga.size()) < colonna) riga.resize(static_cast<std::size_t>(colonna), ' ');
            else if (!riga.empty()) riga += ' ';
            riga += t->testo;
        }
        righe.push_back(riga);
    }
    return righe;
}

std::string RazioneDiStampa::tutto() const {
    std::string s;
    for (const auto& t : stampa->testi)
        if (t.documento == stampa->documenti_iniziati) s += t.testo + "\n";
    return s;
}

const print::TestoStampato* RazioneDiStampa::testo(const std::string& inizio) const {
    for (const auto& t : stampa->testi)
        if (t.documento == stampa->documenti_iniziati && t.testo.rfind(inizio, 0) == 0) return &t;
    return nullptr;
}

std::vector<const print::TestoStampato*> RazioneDiStampa::testi_parametro(const std::string& sigla) const {
    std::vector<const print::TestoStampato*> celle(static_cast<std::size_t>(n_campi_stampa + 1), nullptr);
    const print::TestoStampato* nome = testo(" " + sigla);
    if (!nome) return {};
    const double nw = print::Printer.TextWidth("UFL-BO      Mcal/kg");
    const double larg = print::Printer.Width() - (margine_sinistro + margine_destro) * 56.7;
    const double cw = std::floor((larg - nw) / n_campi_stampa);
    const double x0 = margine_sinistro * 56.7 + nw;
    for (const auto& t : stampa->testi) {
        if (t.documento != stampa->documenti_iniziati || t.pagina != nome->pagina || t.y != nome->y || t.x < x0 - cw / 2)
            continue;
        const double fine = t.x + print::Printer.TextWidth(t.testo) + std::floor(cw / 20);
        const long c = std::lround((fine - x0) / cw);
        if (c >= 1 && c <= n_campi_stampa) celle[static_cast<std::size_t>(c)] = &t;
    }
    return celle;
}

std::vector<std::string> RazioneDiStampa::celle_parametro(const std::string& sigla) const {
    std::vector<std::string> testi;
    for (const auto* t : testi_parametro(sigla)) testi.push_back(t ? t->testo : "");
    return testi;
}

}  // namespace mangora::test
